/*
 * Feeds arbitrary bytes to the code that reads server answers and checks that whatever it accepts
 * survives being written and read again. The first byte chooses the form, and the rest is either a
 * body of binary frames or a command as JSON. Each command that is read goes through
 * CheckRoundTrips, and so does a command found inside an envelope. Refusing bad input is a normal
 * outcome; a fault is raised when a command changes or can't be read back. Seeds are built from
 * blank commands, so that fuzzing begins with valid input.
 */
#include "engine/core/format.h"
#include "foundation/bytes.h"
#include "foundation/logging/logger.h"
#include "net/codec/binary_serialize_utils.h"
#include "net/http/envelope.h"
#include "net/http/message_converter.h"
#include "protocol/command_table.h"
#include "protocol/records.h"
#include "tests/fuzz/fuzz_target.h"

namespace zarn::fuzz {
namespace {

using namespace net;

/// Keeps the fuzzer's output to what it finds.
class SilentLogger final : public Logger {
public:
    SilentLogger() { infoEnabled = errorEnabled = false; }
    void trace(std::string_view) override {}
    void debug(std::string_view) override {}
    void info(std::string_view) override {}
    void warn(std::string_view) override {}
    void error(std::string_view) override {}
    void error(std::string_view, const std::exception&) override {}
};

// The leading byte of an input, put there by Seeds and taken off by run.
enum Form : uint8_t { kBinaryBody, kJsonCommand };

struct Answers {
    Answers() { protocol::DraskModuleContext::INSTANCE.init(context); }

    Bytes Frame(const BasicCommand& command) const {
        ChannelBuffer buffer;
        registry.serializeCommand(command, buffer);
        return BinarySerializeUtils::getBytes(buffer);
    }

    /// Without the header, whose marks change places from one frame to the next.
    Bytes Body(const BasicCommand& command) const {
        Bytes frame = Frame(command);
        frame.erase(frame.begin(), frame.begin() + CommandHeader::kSize);
        return frame;
    }

    /// What the game keeps of a command must be what it reads back, in either form.
    void CheckRoundTrips(const BasicCommand& command) const {
        Bytes framed;
        if (Refused([&] { framed = Frame(command); })) return;  // Such as a text too long for its count.
        // Outside Refused on purpose: a frame that has just been written has no excuse for being
        // refused, so an error here isn't passed over.
        const std::vector<CommandPtr> again = converter.readFromStream(framed);
        if (again.size() != 1) Fault("a written frame reads back as " + std::to_string(again.size()) + " commands");
        // Commands are compared by their written bytes, so no equality between command types is
        // needed.
        const Bytes first = Body(command);
        if (const Bytes second = Body(*again.front()); second != first) {
            Fault(Format("a command changes in a binary round trip: {0} {1} became {2} {3}", command,
                         ByteArray::bytesToHex(first), *again.front(), ByteArray::bytesToHex(second)));
        }

        // Taken from the command's real type, not from the input, so it also holds for one that
        // came out of an envelope.
        const int16_t id = registry.GetCommandId(typeid(command));
        const std::string json = registry.CommandToJson(command);
        CommandPtr fromJson;
        // A refusal is a fault here, unlike in the binary write above, because the text came from
        // the registry itself.
        if (Refused([&] { fromJson = registry.CommandFromJson(id, json); }))
            Fault("the game can't read its own JSON: " + json);
        if (!fromJson || registry.CommandToJson(*fromJson) != json)
            Fault("a command changes in a JSON round trip: " + json);
    }

    void ReadBody(ByteSpan body) const {
        std::vector<CommandPtr> commands;
        int64_t headerIx = 0;
        // The list lives outside the call, so commands read before a refusal are kept and still
        // checked. That is why the result is ignored.
        Refused([&] { converter.readFromStream(body, headerIx, commands); });
        for (const CommandPtr& command : commands) {
            CheckRoundTrips(*command);
            if (const auto* envelope = dynamic_cast<const HttpProtoCommand*>(command.get())) {
                CommandPtr inside;
                // An envelope may hold rubbish or nothing known. Either is passed over, as the
                // envelope itself has already been checked.
                if (!Refused([&] { inside = Envelope::Unwrap(*envelope, registry); }) && inside)
                    CheckRoundTrips(*inside);
            }
        }
    }

    void ReadJson(ByteSpan input) const {
        if (input.size() < 1) return;
        // The remainder turns any byte into a valid index, so no input is wasted on an unknown
        // command.
        const int16_t id = ids[input[0] % ids.size()];
        CommandPtr command;
        if (!Refused([&] { command = registry.CommandFromJson(id, TextOf(input.subspan(1))); }) && command)
            CheckRoundTrips(*command);
    }

    std::vector<Bytes> Seeds() const {
        std::vector<Bytes> seeds;
        uint8_t index = 0;
        for (const int16_t id : ids) {
            // An empty object leaves the members at their defaults, which gives a valid command of
            // each type without listing them by hand.
            const CommandPtr blank = registry.CommandFromJson(id, "{}");
            if (!blank) continue;
            seeds.push_back(Tagged(kBinaryBody, Frame(*blank)));
            const Bytes json = BytesOf(registry.CommandToJson(*blank));
            // Two leading bytes, the form and then the command's choice, in the order in which run
            // and ReadJson remove them.
            seeds.push_back(Tagged(kJsonCommand, Tagged(index++, json)));
            if (id == 1) continue;
            // An envelope, plain and gzipped, as the main connection receives its answers.
            seeds.push_back(Tagged(kBinaryBody, Frame(*Envelope::Wrap(*blank, registry))));
            seeds.push_back(Tagged(kBinaryBody, Frame(*Envelope::Wrap(*blank, registry, 1))));
        }
        return seeds;
    }

    // Members are built in this order, and it matters: registry refers into context, and converter
    // is given both log and registry. The constructor's body runs after them all, and registry,
    // being a reference, sees what init does to the context.
    ApplicationContext context{nullptr};
    const BinarySerializer& registry = context.serializer;
    SilentLogger log;
    CommandHttpMessageConverter converter{log, registry};
// Keeps just the number of each table entry, so a command added to the tables is fuzzed without a
// change here.
#define ZARN_ID(number, Type) number,
    const std::vector<int16_t> ids = {ZARN_CONNECTION_COMMANDS(ZARN_ID) ZARN_COMMANDS(ZARN_ID)};
#undef ZARN_ID
};

// Filled by prepare, which has to run before seeds and run. The one instance then serves all
// inputs, so its checking methods are const.
std::unique_ptr<Answers> answers;

}  // namespace

Target AnswersTarget() {
    return {
        .name = "answers",
        .about = "answer bodies: frames of binary commands, envelopes, and commands as JSON",
        .prepare = [] { answers = std::make_unique<Answers>(); },
        .seeds = [] { return answers->Seeds(); },
        .run =
            [](ByteSpan input) {
                if (input.empty()) return;
                // Any first byte is valid: even ones mean a binary body and odd ones JSON, so
                // changing that byte can't make an input useless.
                if (input[0] % 2 == kBinaryBody) return answers->ReadBody(input.subspan(1));
                answers->ReadJson(input.subspan(1));
            },
    };
}

}  // namespace zarn::fuzz
