/*
 * Exercises the engine's file, archive, compression, crypto and text helpers on real files and
 * known byte strings. Work on disk happens in a ScratchFolder local to the test, so no case relies
 * on files left by another. Failures are read from the returned value, an empty optional or false.
 * Refusal cases sit beside a good input that passes, which shows that the flaw itself causes the
 * refusal.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/crypto/crypto.h"
#include "engine/io/gzip.h"
#include "engine/io/zip.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, ReplaceMakesFoldersLeavesNoDraftAndCanKeepOthersOut) {
    const ScratchFolder scratch;
    // Neither a nor b exists yet, so the first replace has to create both. The owner-only mode of
    // the second one must also survive the append, which turns "new" into "newer".
    const Path file = scratch.path() / "a/b/key";
    ASSERT_TRUE(files::replace(file, "old"));
    ASSERT_TRUE(files::replace(file, "new", files::Access::ownerOnly));
    ASSERT_TRUE(files::append(file, "er"));
    EXPECT_EQ(files::read(file), "newer");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The target is the folder b, which a file cannot replace. Its parent then lists b alone, so a
    // temporary file written beside the target must be gone after a failure too.
    EXPECT_FALSE(files::replace(file.parent_path(), "a folder is in the way"));
    EXPECT_THAT(files::list(scratch.path() / "a"), ElementsAre("b"));
    EXPECT_EQ(files::read(file.parent_path()), std::nullopt);
}

TEST(Files, RemovalNeverFollowsALink) {
    const ScratchFolder scratch;
    files::replace(scratch.path() / "kept/file", "");
    files::makeFolder(scratch.path() / "tree");
    fs::create_directory_symlink(scratch.path() / "kept", scratch.path() / "tree/link");
    fs::create_directory_symlink(scratch.path() / "kept", scratch.path() / "link");

    files::remove(scratch.path() / "tree");
    // The trailing slash matters: on POSIX, link/ resolves to the folder behind the link, and a
    // removal that followed it would empty kept.
    files::remove(scratch.path() / "link/");
    EXPECT_THAT(files::list(scratch.path()), ElementsAre("kept"));
    EXPECT_TRUE(files::exists(scratch.path() / "kept/file"));
}

TEST(Zip, ExtractsWhatWasPacked) {
    const ScratchFolder scratch;
    files::replace(scratch.path() / "a.zip", zip::pack({{"圖/a.png", std::string(100'000, 'a')}, {"empty", ""}}));
    EXPECT_THAT(zip::extract(scratch.path() / "a.zip", scratch.path() / "out").value(),
                ElementsAre("圖/a.png", "empty"));
    EXPECT_EQ(files::read(scratch.path() / "out/圖/a.png"), std::string(100'000, 'a'));
}

TEST(Zip, AHostileArchiveWritesNothing) {
    // The good entry comes first, so a reader that wrote entries as it met them would leave it
    // behind before reaching the bad one.
    const auto besideAGoodFile = [](std::string name, std::string content = "x") {
        return zip::pack({{"good", "x"}, {name, content}});
    };
    const std::string sound = besideAGoodFile("other");
    std::string damaged = besideAGoodFile("other", "some content");
    // The first "other" is the name in front of the entry's data. Seven bytes on lies past its
    // five letters, so the flipped bit leaves the name readable.
    damaged[damaged.find("other") + 7] ^= 1;
    const std::map<std::string, std::string> archives{
        {"parent", besideAGoodFile("../out")},
        {"buried parent", besideAGoodFile("a/../../out")},
        {"backslash", besideAGoodFile("..\\out")},
        {"absolute", besideAGoodFile("/tmp/out")},
        {"link", crypto::fromBase64("UEsDBBQAAAAAAAAAIQCv5eEIBAAAAAQAAAABAAAAbC9ldGNQSwECFAMUAAAAAAAAACEAr+Xh"
                                    "CAQAAAAEAAAAAQAAAAAAAAAAAAAA/6EAAAAAbFBLBQYAAAAAAQABAC8AAAAjAAAAAAA=")
                     .value()},
        {"bomb", besideAGoodFile("zeros", std::string(2'000, '\0'))},
        {"filtered", besideAGoodFile("data.json")},
        {"damaged", damaged},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"empty", ""},
    };
    // The 2,000 zero bytes pack small but pass the 1,000 allowed once inflated; data.json falls to
    // the name filter.
    const zip::Limits limits{.accepts = [](std::string_view name) { return name != "data.json"; }, .totalSize = 1'000};
    // The same limits must let a sound archive through, or the refusals below would prove nothing.
    ASSERT_TRUE(zip::unpack(sound, limits));
    for (const auto& [kind, archive] : archives) {
        const ScratchFolder scratch;
        files::replace(scratch.path() / "a.zip", archive);
        EXPECT_FALSE(zip::extract(scratch.path() / "a.zip", scratch.path() / "in", limits)) << kind;
        // A parent step would land beside in: in/a/../../out is out in the scratch folder. Finding
        // a.zip alone also shows that in was not created.
        EXPECT_THAT(files::list(scratch.path()), ElementsAre("a.zip")) << kind;
    }
}

TEST(Gzip, ReadsTheGzipCommandsOutputAndBoundsWhatItInflates) {
    const std::string packed = crypto::fromBase64("H4sIAAAAAAAAA3u6bsbTja1PdjQ8ndwIAFLohkUMAAAA").value();
    EXPECT_EQ(gzip::decompress(packed), "官居一品");
    // A gzip stream ends with a checksum and a length, so a lost last byte is an error even if the
    // whole text could be inflated.
    EXPECT_EQ(gzip::decompress(packed.substr(0, packed.size() - 1)), std::nullopt);
    EXPECT_EQ(gzip::decompress(""), std::nullopt);

    const std::string large(100'000, 'x');
    // The bound is inclusive: 100,000 bytes fit a limit of 100,000 and fail one of 99,999.
    EXPECT_EQ(gzip::decompress(gzip::compress(large), large.size()), large);
    EXPECT_EQ(gzip::decompress(gzip::compress(large), large.size() - 1), std::nullopt);
}

TEST(Crypto, MatchesPublishedVectorsAndTheOpensslCommand) {
    const std::string enciphered = crypto::encryptAes("teststring", "0123456789abcdef", "fedcba9876543210").value();
    EXPECT_EQ(crypto::toBase64(enciphered), "CTNEcjk6g4nW2i6wHfyCjg==");
    EXPECT_EQ(crypto::decryptAes(enciphered, "0123456789abcdef", "fedcba9876543210"), "teststring");
    // The ten bytes are padded to one 16-byte block. Dropping one leaves 15, which is not a whole
    // block.
    EXPECT_EQ(crypto::decryptAes(enciphered.substr(1), "0123456789abcdef", "fedcba9876543210"), std::nullopt);
    EXPECT_EQ(crypto::encryptAes("teststring", "short", "fedcba9876543210"), std::nullopt);
    EXPECT_EQ(crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Sixteen hex digits cover the first eight bytes and pin the cost settings too, since another
    // cost gives another digest.
    EXPECT_THAT(crypto::toHex(crypto::scrypt("pleaseletmein", "SodiumChloride")),
                testing::StartsWith("7023bdcb3afd7348"));
}

TEST(Crypto, Base64RefusesWhatIsNotBase64) {
    // Lengths 0 to 3 need no padding, two signs, one sign and none. The added newline must be
    // ignored.
    for (const std::string bytes : {"", "f", "fo", "foo"})
        EXPECT_EQ(crypto::fromBase64(crypto::toBase64(bytes) + "\n"), bytes);
    // The Chinese text is 12 bytes long, so a check for a multiple of four would not be enough to
    // refuse it.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!g=", "Zm9v----", "中文字元"})
        EXPECT_FALSE(crypto::fromBase64(text)) << text;
}

TEST(Crypto, ASignatureHoldsOnlyForItsMessageAndKey) {
    const crypto::SigningKeys keys = crypto::makeSigningKeys();
    const std::string signature = crypto::sign("message", keys.privateKey).value();
    EXPECT_TRUE(crypto::verify("message", signature, keys.publicKey));
    EXPECT_FALSE(crypto::verify("massage", signature, keys.publicKey));
    EXPECT_FALSE(crypto::verify("message", signature, crypto::makeSigningKeys().publicKey));
    EXPECT_FALSE(crypto::verify("message", signature, ""));
    EXPECT_FALSE(crypto::verify("message", "", keys.publicKey));
}

TEST(Utf8, DecodesEveryLengthAndReplacesEachMalformedByte) {
    EXPECT_EQ(utf8::decode("aé官😀"), U"aé官😀");
    EXPECT_EQ(utf8::encode(U"aé官😀"), "aé官😀");
    // E5 announces three bytes and AE continues it, but z does not: both bytes get a replacement
    // of their own and z is kept.
    EXPECT_EQ(utf8::decode("\xE5\xAEz"), U"\uFFFD\uFFFDz");
    // In turn: a lone continuation, a cut sequence, an overlong zero, the surrogate D800, 110000
    // just past the last code point, and a byte UTF-8 does not use.
    for (const std::string malformed : {"\x80", "\xE5\xAE", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(utf8::decode(malformed), std::u32string(malformed.size(), utf8::replacement));
    }
}

}  // namespace
}  // namespace tavorin
