/*
 * A command line tool with two subcommands: one makes a signing key, the other packs modules into
 * a signed archive. Both fill the same options, and the chosen subcommand's callback does the work
 * while the arguments are being parsed. The private key passes from one to the other through a
 * file, as Base64. Failures in that work are thrown, and end in main as a line on the error stream
 * and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/crypto/crypto.h"
#include "hotModel/security.h"
#include "signer/patchMaker.h"

namespace tavorin::signer {
namespace {

struct Options {
    std::string keyFile;
    std::string settingsFile;
    std::string version;
    std::string outFolder = ".";
    std::vector<std::string> entries;
};

std::string readFile(const Path& file) {
    auto content = files::read(file);
    if (!content) throw std::runtime_error("cannot read " + file.string());
    return std::move(*content);
}

void writeFile(const Path& file, std::string_view content, files::Access access) {
    if (!files::replace(file, content, access)) throw std::runtime_error("cannot write " + file.string());
}

void makeKey(const Options& options) {
    // A private key that was overwritten could not be made again, so an existing file stops the
    // command.
    if (files::exists(options.keyFile)) throw std::runtime_error(options.keyFile + " exists already");
    const crypto::SigningKeys keys = crypto::makeSigningKeys();
    // The key is stored before its public half is printed, so no public key is given out whose
    // private key failed to be saved. Only the owner may read the file.
    writeFile(options.keyFile, crypto::toBase64(keys.privateKey), files::Access::ownerOnly);
    fmt::print("{}\n", crypto::toBase64(keys.publicKey));
}

void addModule(Patch& patch, const std::string& entry) {
    // Splits at the first sign, so a file's name may contain "=" but a module's may not: "a=b=c"
    // is module "a" from file "b=c".
    const std::size_t sign = entry.find('=');
    if (sign == entry.npos) throw std::runtime_error(entry + " is not MODULE=FILE");
    const std::string name = entry.substr(0, sign);
    const std::string code = readFile(entry.substr(sign + 1));
    // A scene's file may hold any bytes, which Base64 turns into text. Any other module must parse
    // as JSON, but goes in as the text that was read, unchanged.
    const bool isScene = name.starts_with("scene.");
    if (!isScene && !Json::parse(code)) throw std::runtime_error("the file of " + name + " is not JSON");
    patch.modules.set(name, isScene ? crypto::toBase64(code) : code);
}

// The archive is written last, after every module, the settings and the key have been read, so an
// entry that fails leaves no archive behind.
void makeArchive(const Options& options) {
    Patch patch{.version = options.version};
    for (const std::string& entry : options.entries) addModule(patch, entry);
    const Codec cipher = security::Keys::of(loadSettings(options.settingsFile)).cipher;
    const std::string privateKey = crypto::fromBase64(readFile(options.keyFile)).value_or("");
    const Path archive = Path(options.outFolder) / (options.version + ".zip");
    writeFile(archive, zip::pack(signPatch(patch, cipher, privateKey)), files::Access::everyone);
    fmt::print("{}\n", archive.string());
}

int run(int argumentCount, char** arguments) {
    Options options;
    CLI::App app("Makes signed code patches for the client.", "tavorin-sign");
    // Exactly one subcommand must be given, so a call without any is an error.
    app.require_subcommand(1);
    app.failure_message([](auto, const CLI::Error& error) { return fmt::format("tavorin-sign: {}\n", error.what()); });

    CLI::App* key = app.add_subcommand("key", "Make a signing key, and print the value for the setting patchPublicKey");
    // The callbacks hold the options by reference and run within the parse below, once the options
    // are filled, so the struct must outlive it.
    key->add_option("file", options.keyFile, "Where to keep the private key")->required();
    key->callback([&] { makeKey(options); });

    CLI::App* patch = app.add_subcommand("patch", "Make the archive VERSION.zip");
    patch->add_option("--key", options.keyFile, "The private key's file")->required();
    patch->add_option("--settings", options.settingsFile, "The client's settings, for the cipher")->required();
    patch->add_option("--version", options.version, "Twelve digits, year to minute")->required();
    patch->add_option("--out", options.outFolder, "The folder for the archive");
    patch->add_option("entries", options.entries, "assets.data.stories=stories.json, scene.home.mailView=mail.so ...")
        ->required();
    patch->callback([&] { makeArchive(options); });

    // On a parsing error or a call for help this macro returns from the function with CLI11's own
    // exit code. The 0 below is reached only after the subcommand has done its work.
    CLI11_PARSE(app, argumentCount, arguments);
    return 0;
}

}  // namespace
}  // namespace tavorin::signer

int main(int argumentCount, char** arguments) {
    try {
        return tavorin::signer::run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavorin-sign: {}\n", error.what());
        return 1;
    }
}
