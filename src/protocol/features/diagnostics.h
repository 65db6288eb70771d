#pragma once

#include "net/command/command.h"

namespace zarn::protocol {

// Records that belong to the protocol although no feature of the game uses them.

struct TestRequest : net::AbstractRequest {
    ZARN_COMMAND(TestRequest, net::AbstractRequest, kTestcase);
    ZARN_FIELD(clientTime, int64_t);
};

struct TestResponse : net::AbstractResponse {
    ZARN_COMMAND(TestResponse, net::AbstractResponse, kTestcase);
    ZARN_FIELD(clientTime, int64_t);
    ZARN_FIELD(num, int32_t);
};

struct FakeRequest : net::AbstractRequest {
    ZARN_COMMAND(FakeRequest, net::AbstractRequest, kTestcase);
};

struct FakeResponse : net::AbstractResponse {
    ZARN_COMMAND(FakeResponse, net::AbstractResponse, kTestcase);
    ZARN_FIELD(comment, std::string);
};

/// Each number is the unit's length in days.
ZARN_ENUM(DurationUnit, DAY = 1, WEEK = 7, MONTH = 30, YEAR = 365);

struct Duration : net::BasicStructure {
    ZARN_STRUCTURE(Duration, kCommon);
    ZARN_FIELD(unit, DurationUnit);
    ZARN_FIELD(length, int32_t);
};

}  // namespace zarn::protocol
