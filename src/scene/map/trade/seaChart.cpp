/*
 * Holds the places of twenty cities and the route between them for the first block, and answers
 * lookups by slot. Callers shift the points into later blocks with `inBlock`, so one table serves
 * the whole sea. The angle function turns a leg into the rotation that its picture needs, given
 * that each picture already points some way of its own.
 */
#include "scene/map/trade/seaChart.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tavorin::trade {
namespace {

using enum Bow;

// Slot 1 comes first. Height falls on the way up, so the first ten, all positive, lie in the lower
// half of the block and the other ten in the upper half.
constexpr std::array<Point, citiesPerBlock> cityPoints{
    {{388, 1197}, {134, 1032}, {429, 936},  {125, 804},  {651, 829},  {105, 559},  {340, 584},
     {658, 541},  {406, 418},  {213, 280},  {153, -177}, {528, -193}, {633, -301}, {503, -490},
     {266, -603}, {121, -755}, {509, -682}, {172, -917}, {563, -982}, {295, -1080}}};

// The rows must stay sorted by slot, because the lookup is a binary search, and within a slot they
// stand in sailing order. The boat reads `moored` from a slot's first leg alone. The flag at the
// end, set once each for slots 10 and 20, marks where the map has to scroll.
constexpr Leg legs[] = {
    {0, {322, 1400}, up, up, {322, 1230}, up},
    {1, {322, 1230}, up, upLeft, {199, 1056}, upLeft},
    {2, {190, 1045}, upLeft, upRight, {375, 960}, upRight},
    {3, {370, 960}, upRight, upLeft, {207, 858}, upLeft},
    {4, {200, 839}, upLeft, right, {612, 840}, right},
    {5, {602, 840}, right, upLeft, {169, 626}, upLeft},
    {6, {165, 615}, upLeft, right, {270, 700}, right},
    {6, {270, 700}, right, right, {330, 700}, right},
    {6, {330, 700}, right, upRight, {365, 640}, upRight},
    {7, {365, 635}, upRight, right, {600, 555}, right},
    {8, {590, 555}, right, upLeft, {470, 470}, upLeft},
    {9, {455, 455}, upLeft, up, {500, 360}, up},
    {9, {500, 360}, up, up, {480, 330}, up},
    {9, {480, 330}, upLeft, upLeft, {265, 300}, upLeft},
    {10, {265, 300}, upLeft, up, {275, -10}, up, true},
    {10, {275, -10}, up, up, {295, -135}, up},
    {10, {275, -135}, up, upLeft, {153, -177}, upLeft},
    {11, {153, -177}, right, right, {480, -193}, upRight},
    {12, {480, -193}, upRight, upRight, {535, -286}, upRight},
    {12, {535, -286}, upRight, upRight, {580, -300}, upRight},
    {13, {580, -300}, upRight, up, {565, -430}, up},
    {14, {565, -430}, up, left, {450, -350}, left},
    {14, {450, -350}, left, left, {300, -340}, left},
    {14, {300, -340}, left, upLeft, {250, -400}, upLeft},
    {14, {250, -400}, upLeft, upLeft, {200, -458}, upLeft},
    {14, {200, -458}, upLeft, up, {195, -508}, up},
    {14, {195, -508}, up, up, {195, -550}, up},
    {15, {195, -550}, up, up, {175, -720}, up},
    {16, {180, -730}, up, right, {425, -720}, right},
    {16, {425, -720}, right, right, {500, -695}, right},
    {17, {500, -695}, right, upLeft, {220, -900}, upLeft},
    {18, {220, -900}, upLeft, right, {473, -927}, right},
    {19, {485, -935}, right, upLeft, {370, -1015}, upLeft},
    {20, {370, -1020}, upLeft, right, {400, -1020}, right},
    {20, {400, -1020}, right, right, {430, -1025}, upRight},
    {20, {430, -1025}, upRight, upRight, {458, -1045}, upRight},
    {20, {458, -1045}, upRight, up, {455, -1360}, up, true},
    {20, {320, -1360}, up, up, {320, -1440}, up},
};

/// Clockwise from straight up, for each `Bow`.
constexpr std::array<double, 5> bowAngles{0, -90, 90, -60, 60};

}  // namespace

Point getCityPoint(int slot) {
    // Slot 0, the harbour, has no city, and `at` throws for it.
    return cityPoints.at(slot - 1);
}

std::span<const Leg> getBoatTravelInfo(int slot) {
    // Gives all legs of the slot as a view into the static table, which stays valid; a slot that
    // is not in the table gives an empty span.
    return std::ranges::equal_range(legs, slot, {}, &Leg::slot);
}

double countCuttingAngle(const Leg& leg) {
    // The vector points backwards, from the end to the start, so that taking 90 from its angle
    // gives 0 for a course straight up. From {322, 1230} to {199, 1056} it is {123, 174}, about
    // 54.7 degrees, which makes a course of -35.3. The `upLeft` picture already stands at -60, so
    // the rotation is 24.7.
    const Point astern = leg.from - leg.to;
    double course = std::atan2(astern.y, astern.x) * 180 / std::numbers::pi - 90;
    // Courses to the lower right fall below -180 and are brought back. From {165, 615} to {270,
    // 700} the result is -231, which becomes 129; less 90 for `right` that leaves 39, where the
    // boat would otherwise spin by -321.
    if (astern.x < 0 && astern.y < 0) course += 360;
    return course - bowAngles[static_cast<int>(leg.sailing)];
}

}  // namespace tavorin::trade
