#pragma once

#include "net/codec/serializer.h"

namespace zarn::server {

/// The server's side of the framing. A command is answered in the form it came in.
class Frames {
public:
    enum class Form { Binary, Json };

    struct Incoming {
        /// Null when the frame could not be read.
        net::CommandPtr command;
        Form form = Form::Binary;
    };

    /// JSON of this many bytes or more is sent gzipped; 0 for never.
    explicit Frames(int compressFrom);

    /// Stops at the first frame that can't be read, which is then the last entry.
    std::vector<Incoming> Read(std::string_view body) const;
    void Write(const net::BasicCommand& command, Form form, net::ChannelBuffer& body) const;

private:
    void ReadOne(net::ChannelBuffer& body, Incoming& incoming) const;

    net::ApplicationContext context_{nullptr};
    int compressFrom_;
};

}  // namespace zarn::server
