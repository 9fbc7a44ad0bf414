/*
 * Fills the client's typed tables from the JSON files that ship with it. Small parsers each turn
 * one record into a struct, and `parseMap` and `listOf` combine them into maps and lists, nested
 * where the data is. The constructor reads all the files into `data_`; `initData` later overwrites
 * some texts there with those of the server's tables, so it has to run once those are loaded.
 */
#include "data/clientData.h"

#include <fmt/format.h>

#include "data/tables/familyTables.h"
#include "engine/io/dataModules.h"

namespace tavorin {
namespace {

// The name is that of the file without its ending: "story" reads assets/data/story.json.
const Json& resource(std::string_view name) {
    return dataModule(fmt::format("assets/data/{}.json", name));
}

/// A list by position from 1, or an object by its members' numbers.
template <class Key = int, class Parse>
auto parseMap(const Json& table, Parse parse) {
    // The parser's return type decides the map's value type. The call inside `decltype` is never
    // run, so `table` merely stands for a record there.
    std::map<Key, decltype(parse(table))> parsed;
    // `Key{key}` leaves a number as it is or turns it into an enum value: with `Attribute` as the
    // key, the first element of a list lands under `force`. If a key came twice, `emplace` would
    // keep the first record.
    for (const auto& [key, record] : keyedRecords(table)) parsed.emplace(Key{key}, parse(*record));
    return parsed;
}

/// Makes a parser of lists from that of their elements.
template <class Parse>
auto listOf(Parse parse) {
    // The element parser is captured by copy, because the returned parser outlives this call. The
    // result can itself be given to `parseMap`, which then yields a map of lists.
    return [parse](const Json& list) {
        std::vector<decltype(parse(list))> parsed;
        for (const Json& element : list.elements()) parsed.push_back(parse(element));
        return parsed;
    };
}

// `parseMap` and `listOf` need something to call with a value, which this wrapper and the next
// give them for plain texts and numbers.
std::string parseText(const Json& value) {
    return value.asText();
}

int parseInteger(const Json& value) {
    return value.asInteger();
}

ServantPill parsePill(const Json& record) {
    return {.propID = record.integer("propID"),
            .name = record.text("name"),
            .detail = record.text("detail"),
            .value = record.amount("value"),
            .specialtyID = Attribute{record.integer("specialtyID")},
            .formatNum = record.integer("formatNum")};
}

BaseAttr parseBaseAttr(const Json& record) {
    return {.name = record.text("name"), .centent = record.text("centent")};
}

MailTypes parseMailTypes(const Json& record) {
    return {.tTypeString = parseMap(record["tTypeString"], parseText),
            .tTypeColor = parseMap(record["tTypeColor"], parseText)};
}

// Each entry of `strongProps` is a list of ids of which only the first is kept. An entry [7, 8] in
// second place becomes `brains` with 7.
BookRules parseBookRules(const Json& record) {
    return {.upRatio = parseMap(record["upRatio"], parseInteger),
            .strongProps = parseMap<Attribute>(record["strongProps"], [](const Row& ids) { return ids.integer(1); })};
}

StoryStep parseStoryStep(const Json& record) {
    return {.scene = record.integer("scene"),
            .role = record.integer("role"),
            .isServant = record.flag("isServant"),
            .roleName = record.text("roleName"),
            .text = record.text("text"),
            .sound = record.text("sound"),
            .bgm = record.text("bgm")};
}

FindEvent parseFindEvent(const Json& record) {
    return {.place = record.integer("place"),
            .name = record.integer("name"),
            .bMarry = record.text("bMarry"),
            .aMarry = record.text("aMarry")};
}

FindPerson parseFindPerson(const Json& record) {
    return {.wifeID = record.integer("wifeID"),
            .name = record.text("name"),
            .ID = record.text("ID"),
            .intro = record.text("intro"),
            .event = record.text("event")};
}

Speaker parseSpeaker(const Json& record) {
    return {.roleType = SpeakerType{record.integer("roleType")},
            .roleID = record.integer("roleID"),
            .name = record.text("name")};
}

PassLine parsePassLine(const Row& row) {
    return {.roleIndex = row.integer(1), .content = row.text(2)};
}

// `passText` is nested three deep: a map of maps of lists of lines. The inner parser handles one
// entry of the outer map, and each line in it is a row of a speaker's index and a text.
PassStory parsePassStory(const Json& story) {
    const auto parseStrongholds = [](const Json& map) { return parseMap(map, listOf(parsePassLine)); };
    return {.roleIndex = parseMap(story["roleIndex"], parseSpeaker),
            .passText = parseMap(story["passText"], parseStrongholds)};
}

AlliancePositionRow parseAlliancePosition(const Json& record) {
    // The rights sit in an object of their own within the record, so they are read from there and
    // not from the record itself.
    const Json& limit = record["limit"];
    return {.position = record.text("position"),
            .ewPosition = record.text("ewPosition"),
            .limit = {.isOpenBossGold = limit.flag("isOpenBossGold"),
                      .isOpenBossWealth = limit.flag("isOpenBossWealth"),
                      .isChangeInfo = limit.flag("isChangeInfo"),
                      .isAllianceClose = limit.flag("isAllianceClose"),
                      .isAlliancePsw = limit.flag("isAlliancePsw"),
                      .isAllianceQuit = limit.flag("isAllianceQuit")}};
}

// The four parts of a line are given by position, so their order in the file matters.
RuleLine parseRuleLine(const Row& row) {
    return {.label = row.text(1), .text = row.text(2), .highlighted = row.text(3), .tail = row.text(4)};
}

SceneUnlock parseSceneUnlock(const Json& record) {
    const Json& condition = record["condition"];
    return {.id = record.integer("id"),
            .name = record.text("name"),
            .condition = {.cType = UnlockType{condition.integer("cType")}, .cNum = condition.integer("cNum")},
            .text = record.text("text")};
}

// Everything here comes from the one file clientData.json, each table under its own name.
void readRules(const Json& tables, ClientTables& data) {
    // Every pill is stored twice, as separate copies: by its prop id and by its `formatNum`. A
    // change to one copy does not reach the other, and a later pill with the same number replaces
    // the earlier one.
    for (const ServantPill& pill : tables.each("servantProps", parsePill)) {
        data.servantProps[pill.propID] = pill;
        data.servantPropsIndex[pill.formatNum] = pill;
    }
    data.baseAttr = parseMap(tables["baseAttr"], parseBaseAttr);
    data.mail = parseMailTypes(tables["mail"]);
    data.producing = parseMap(tables["producing"], [](const Json& row) { return Producing{row.integer("cool")}; });
    data.gotoScene = parseMap(tables["gotoScene"], [](const Json& row) { return JumpTarget{row.text("address")}; });
    data.book = parseBookRules(tables["book"]);
    for (const int propID : tables.integers("needShowServantListProp")) data.needShowServantListProp.insert(propID);
    data.getServantProp = parseMap(tables["getServantProp"], parseInteger);
    // The key type is named because the default would be a plain number; the record's place or
    // number gives the position.
    data.alliancePosition = parseMap<AlliancePosition>(tables["alliancePosition"], parseAlliancePosition);
    data.sceneUnlockConfig = tables.each("sceneUnlockConfig", parseSceneUnlock);
}

// These texts are spread over several files. `visits` and `familyLines` each hold two tables,
// which are picked out by name before they are parsed.
void readTexts(ClientTables& data) {
    data.systemRules = parseMap<RulesPage>(resource("systemRules"), listOf(parseRuleLine));
    data.story.begin = resource("story").each("begin", parseStoryStep);
    data.passStory = parsePassStory(resource("passStory"));
    data.servantInfo = parseMap(resource("servantInfo"), parseText);
    data.findType = parseMap(resource("visits")["findType"], listOf(parseFindEvent));
    data.findIntro = parseMap(resource("visits")["findIntro"], listOf(parseFindPerson));
    data.tDialogTexts = parseMap(resource("familyLines")["wives"], listOf(parseText));
    data.childSpeech = resource("familyLines").each("children", parseText);
}

}  // namespace

// The application constructs this module before `ServerData`, so nothing here may read a server
// table. That part is left to `initData`.
ClientData::ClientData() {
    readRules(resource("clientData"), data_);
    readTexts(data_);
}

void ClientData::initData() {
    // The loops go by reference, so the people are changed in place within `data_`. Running this
    // again simply copies the current server values once more.
    for (auto& [place, people] : data_.findIntro) {
        for (FindPerson& person : people) {
            const WifeRow* wife = serverData().table<WifeRow>().find(person.wifeID);
            // A person whose wife is not in the server's table keeps the introduction and identity
            // from the file.
            if (!wife) continue;
            person.intro = wife->info;
            person.ID = wife->sIdentity;
        }
    }
}

}  // namespace tavorin
