/*
 * Turns sound names into files and shares the audio channels out between music, effects and single
 * files. Both name tables are built once, in the constructor, and stay constant. Channel 1 loops
 * the music, the last channel is kept for play(), and effects ask for a free one from channel 2
 * up. The channel that playEffect() gives is what a caller later hands to stopChannel().
 */
#include "gamelib/gMusic.h"

#include "engine/core/log.h"

namespace tavorin {
namespace {

constexpr int musicChannel = 1;
constexpr int firstEffectChannel = 2;
constexpr int fileChannel = Audio::channelCount;

void addNamed(Music::SoundTable& table, std::string_view folder, std::string_view extension,
              std::initializer_list<const char*> names) {
    for (const char* name : names) table[name] = fmt::format("assets/music/{}/{}.{}", folder, name, extension);
}

// Both ends count: `fight_effect` from 1 to 7 gives seven entries, the first being `fight_effect1`
// with `assets/music/fight_effect/1.wav`.
void addNumbered(Music::SoundTable& table, std::string_view family, std::string_view extension, int first, int last) {
    for (int number = first; number <= last; ++number) {
        table[fmt::format("{}{}", family, number)] = fmt::format("assets/music/{}/{}.{}", family, number, extension);
    }
}

Music::SoundTable listEffects() {
    Music::SoundTable table;
    addNamed(table, "common", "wav",
             {"button", "fight", "start", "get", "get1", "seal", "up_fail", "up_success", "fight_fail", "fight_success",
              "bookLvUp", "raidHit", "raidHit2", "findBeauty", "findHouse", "miracle", "boat"});
    addNamed(table, "common", "mp3",
             {"kesou", "up_bgm", "prisonerHit", "weiwu", "wife", "flyup", "drop", "rain", "joinFeast", "goldDrop",
              "boxUp", "boxDown", "findBox", "findNpc"});
    addNumbered(table, "fight_effect", "wav", 1, 7);
    addNumbered(table, "wife", "mp3", 1, 28);
    addNumbered(table, "servant", "mp3", 1, 51);
    addNumbered(table, "child", "mp3", 0, 20);
    return table;
}

Music::SoundTable listMusic() {
    // These two files are named otherwise than their keys, so addNamed() cannot build their paths.
    Music::SoundTable table{{"feast", "assets/music/bgm/yanhui.mp3"}, {"rootDemon", "assets/music/bgm/yaohou.mp3"}};
    addNamed(table, "bgm", "mp3",
             {"login", "home", "map", "card", "story_begin", "college", "prisoner", "raid", "raidFight", "yamen",
              "yamenFight", "find", "palace", "alliance", "multiActive"});
    return table;
}

const std::string* findFile(const Music::SoundTable& table, std::string_view tableName, std::string_view name) {
    // The table's transparent `std::less<>` lets a `string_view` be looked up without building a
    // string.
    if (const auto found = table.find(name); found != table.end()) return &found->second;
    logs::debug(fmt::format("gMusic 未在 {} 中找到 {} ！", tableName, name));
    return nullptr;
}

}  // namespace

Music::Music() : effectData(listEffects()), bgmData(listMusic()) {
    audio().setVolume(musicChannel, 1);
}

std::optional<int> Music::playEffect(std::string_view name) {
    const std::string* file = findFile(effectData, "音效路徑數據", name);
    if (!file) return std::nullopt;
    const int channel = audio().findFreeChannel(firstEffectChannel);
    // The channel of play() counts as busy too, since the next file played there would cut an
    // effect short.
    if (channel == 0 || channel == fileChannel) return 0;
    audio().play(channel, *file);
    return channel;
}

void Music::stopChannel(std::optional<int> channel) {
    // An empty optional compares less than any number, so neither an unknown name nor the 0 of
    // busy channels stops anything.
    if (channel > 0) audio().stop(*channel);
}

bool Music::playBGM(std::string_view name, Audio::StreamStart start) {
    if (name == currentBGM_) return false;
    audio().stop(musicChannel);
    const std::string* file = findFile(bgmData, "背景音樂數據", name);
    if (!file) return false;
    currentBGM_ = name;
    return audio().loopStream(musicChannel, *file, start);
}

void Music::play(const std::string& file) {
    audio().play(fileChannel, file);
}

// No channel means all of them, music included, so a result of playEffect(), which may be empty,
// belongs in stopChannel() instead.
void Music::stop(std::optional<int> channel) {
    if (channel) {
        audio().stop(*channel);
    } else {
        audio().stopAll();
    }
}

}  // namespace tavorin
