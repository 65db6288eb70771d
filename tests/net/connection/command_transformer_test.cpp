/*
 * Sends commands through DraskCommandTransformer in both directions. Requests are wrapped into an
 * envelope, compressed or not, and responses are unwrapped and linked to the request whose id they
 * carry. The link works from what TransformRequest() remembered, so a request has to pass through
 * it before its answer does.
 */
#include "net/connection/command_transformer.h"

#include "foundation/game_settings.h"
#include "foundation/gzip_utils.h"
#include "net/http/envelope.h"
#include "protocol/command_table.h"
#include "protocol/features/diagnostics.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using namespace net;
using namespace protocol;

class CommandTransformerTest : public EngineFixture {
protected:
    CommandTransformerTest() { DraskModuleContext::INSTANCE.init(context); }

    // Must stay above the transformer, which is built with its serializer: members are constructed
    // in the order of declaration.
    ApplicationContext context{nullptr};
    DraskCommandTransformer transformer{context.serializer};
};

TEST_F(CommandTransformerTest, CompressesFromTheThresholdOnAndNeverWrapsTwice) {
    const auto command = std::make_shared<FakeResponse>();
    command->comment = "hello";
    const int size = std::ssize(context.serializer.CommandToJson(*command));
    // The size of the JSON itself is the smallest case that must be compressed, one more is the
    // largest threshold tried that must not be. Zero and negative thresholds turn compression off.
    for (const auto& [threshold, compressed] : {std::pair{-1, false}, {0, false}, {size + 1, false}, {size, true}}) {
        GameSettings::Current().UncompressedThresholdInBytes = threshold;
        const auto envelope = std::dynamic_pointer_cast<HttpProtoCommand>(transformer.TransformRequest(command));
        EXPECT_EQ(envelope->encoding == HttpProtoEncoding::COMPRESSED_JSON, compressed) << threshold;
        // An envelope comes back as the very same object, not wrapped in another.
        EXPECT_EQ(transformer.TransformRequest(envelope), envelope);
        EXPECT_EQ(transformer.TransformResponse(envelope)->ToString(), command->ToString());
    }
}

TEST_F(CommandTransformerTest, LinksAnswersToTheLastTwentyRequests) {
    std::vector<std::shared_ptr<FakeRequest>> requests;
    for (int i = 0; i < 21; ++i) transformer.TransformRequest(requests.emplace_back(std::make_shared<FakeRequest>()));
    const auto linkedTo = [&](int64_t id) {
        FakeResponse response;
        response.requestId = id;
        return std::dynamic_pointer_cast<FakeResponse>(
                   transformer.TransformResponse(Envelope::Wrap(response, context.serializer)))
            ->request;
    };
    // 21 requests went out and 20 are remembered, so the first is forgotten and the second is the
    // oldest still linked.
    EXPECT_EQ(linkedTo(requests[0]->id), nullptr);
    EXPECT_EQ(linkedTo(requests[1]->id), requests[1]);
    EXPECT_EQ(linkedTo(requests[20]->id), requests[20]);
}

TEST_F(CommandTransformerTest, RefusesAPayloadThatUnpacksWithoutEnd) {
    // Were it unpacked, this would be a valid command.
    Bytes text(GZipUtils::kMaxUnzippedSize + 1, ' ');
    // With the braces at both ends and blanks between, the text is an empty JSON object one byte
    // over the limit, so its size is what gets it refused.
    text.front() = '{';
    text.back() = '}';
    const auto bomb = Envelope::Wrap(FakeResponse{}, context.serializer, 1);
    // Replaces just the payload; the other fields of the envelope stay as Wrap() made them.
    bomb->payload = GZipUtils::GZip(text);
    EXPECT_THROW(transformer.TransformResponse(bomb), Error);
}

}  // namespace
}  // namespace zarn::test
