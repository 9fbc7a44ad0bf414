/*
 * Checks the codec against `openssl` and `gzip` in both directions, so that an error shared by its
 * own encoder and decoder cannot hide, and then feeds it damaged bodies. One fixed key and vector
 * serve all encodings.
 */
#include "tools/codec.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/files.h"

namespace tavorin {
namespace {

Codec codecFor(Encoding encoding) {
    return {.encoding = encoding, .key = "0123456789abcdef", .iv = "fedcba9876543210"};
}

const Json message = Json::object({{"msg", "領取"}, {"stat", 1}});

// Made with `openssl enc -aes-128-cbc -a -A`, the second after `gzip -n`.
constexpr std::string_view enciphered = "XrjMJF85pYLMioSb2NBOTSCil+1ByczVgYgETpkp/hI=";
constexpr std::string_view compressed = "QmQim4VJ9DPZYdhjeN8PnLpcl8H+EaPQgBxEinDXrvbk0cUptwTyrfhqhCEYW7z9";

TEST(Codec, AgreesWithVectorsOfTheCommandLineTools) {
    EXPECT_EQ(codecFor(Encoding::plain).encodeRequest(message), R"(light={"msg":"領取","stat":1})");
    EXPECT_EQ(codecFor(Encoding::enciphered).encodeRequest(message), "shade=" + std::string(enciphered));
    EXPECT_EQ(codecFor(Encoding::enciphered).aes(""), "PEks7dlUzDg/PT7pPnKEhA==");
    // Compared by decoding only, since two gzip implementations may pack the same text into
    // different bytes.
    EXPECT_EQ(codecFor(Encoding::compressed).decode(compressed), message);
}

TEST(Codec, WritesWhatTheCommandLineToolsRead) {
    const ScratchFolder folder;
    const std::string body = codecFor(Encoding::compressed).encodeRequest(message);
    ASSERT_TRUE(body.starts_with("zsdat="));
    // Cuts off the six characters of `zsdat=`.
    files::replace(folder.path() / "in", body.substr(6));
    // `-K` and `-iv` are the key and vector of `codecFor` in hexadecimal and must change with
    // them. The shell returns the status of `gzip`, last in the pipe, so the file is compared as
    // well.
    const std::string command = "cd '" + folder.path().string() +
                                "' && openssl enc -d -aes-128-cbc -a -A -in in -K 30313233343536373839616263646566"
                                " -iv 66656463626139383736353433323130 | gzip -d > out";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(files::read(folder.path() / "out"), message.dump());
}

TEST(Codec, DamagedInputDecodesToNothing) {
    const Codec codec = codecFor(Encoding::compressed);
    // Tries each proper prefix, from the empty one to one character short.
    for (std::size_t length = 0; length < compressed.size(); ++length)
        EXPECT_FALSE(codec.decode(compressed.substr(0, length)));
    EXPECT_EQ(codec.unaes("not Base64!"), "");
    // Deciphers well but is not compressed.
    EXPECT_FALSE(codec.decode(enciphered));
    // Intact down to the JSON, which is an array instead of an object.
    EXPECT_FALSE(codec.decode(codec.encode(Json::array({1}))));
}

}  // namespace
}  // namespace tavorin
