/*
 * Drives a particle effect by the device clock. `parse` turns a file into limited parameters; each
 * frame `advance` drops expired particles and spawns those now due, and `draw` works out where
 * each one is from its age. Particles keep only their starting values, so nothing is moved step by
 * step. `nextBirth_` holds the birth schedule in seconds since construction, which makes the
 * spacing independent of the frame rate.
 */
#include "engine/display/emitter.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

constexpr int mostParticles = 1000;
// The part of a life spent fading in: a particle that lives 2 seconds is at full strength after
// 0.2.
constexpr double fadeInShare = 0.1;

// Takes a pair, a single number or nothing: [1, 3] gives 1 to 3, a plain 5 gives 5 to 5, and a
// missing value gives the fallback twice.
EmitterParams::Range parseRange(const Json& value, double fallback = 0) {
    const double low = value.number(1, value.asNumber(fallback));
    return {low, value.number(2, low)};
}

Color parseColor(const Row& row, Color fallback) {
    return row.isArray() ? Color{row.number(1), row.number(2), row.number(3), row.number(4, 1)} : fallback;
}

}  // namespace

// Leaves `textureFileName` to the caller; the constructor of `Emitter` looks the picture up by it.
EmitterParams EmitterParams::parse(const Json& file) {
    const Color startColor = parseColor(file["startColor"], {});
    return {.maxParticles = std::clamp(file.integer("maxParticles", 50), 0, mostParticles),
            .rate = std::clamp(file.number("rate", 20), 0.01, 10'000.0),
            .duration = file.number("duration"),
            .life = parseRange(file["life"], 1),
            .x = parseRange(file["x"]),
            .y = parseRange(file["y"]),
            .angle = parseRange(file["angle"]),
            .speed = parseRange(file["speed"]),
            .startSize = parseRange(file["startSize"], 20),
            .endSize = parseRange(file[file.has("endSize") ? "endSize" : "startSize"], 20),
            .spin = parseRange(file["spin"]),
            .gravity = {file["gravity"].number(1), file["gravity"].number(2)},
            .sway = file.number("sway"),
            .startColor = startColor,
            .endColor = parseColor(file["endColor"], startColor.withAlpha(0)),
            .blend = blendNamed(file.text("blend"))};
}

Emitter::Emitter(const EmitterParams& params)
    : params_(params),
      texture_(pictures().get(params.textureFileName)),
      dice_(static_cast<unsigned>(deviceClock().uptime().count()) + 1),
      start_(deviceClock().uptime()),
      ticker_(everyFrame({*this, [this] { advance(); }})) {
    blend = params.blend;
}

void Emitter::advance() {
    age_ = std::chrono::duration<double>(deviceClock().uptime() - start_).count();
    std::erase_if(particles_, [&](const Particle& particle) { return age_ - particle.born >= particle.life; });

    const double lastBirth = params_.duration > 0 ? std::min(age_, params_.duration) : age_;
    // With lives up to 2 s, a rate of 20 and a jump from 5 s to 30 s, births resume at 28 s: about
    // 40 instead of 500. The 60 s limit bounds the loop for longer lives.
    nextBirth_ =
        std::max(nextBirth_, age_ - std::clamp(params_.life.high, 0.0, 60.0));  // Skips those that a stall outlived.
    // A birth that finds no room is lost, not put off, because `nextBirth_` moves on regardless.
    for (; nextBirth_ <= lastBirth; nextBirth_ += 1 / params_.rate) {
        if (particleCount() < params_.maxParticles) spawn(nextBirth_);
    }
    // Without a duration `lastBirth` equals `age_`, so an endless emitter keeps its ticker.
    if (lastBirth < age_ && particles_.empty()) ticker_.cancel();
}

void Emitter::spawn(double born) {
    const auto roll = [&](EmitterParams::Range range) {
        return std::lerp(range.low, range.high, std::generate_canonical<double, 24>(dice_));
    };
    const Transform heading = Transform::of({}, roll(params_.angle), 1, 1);
    // The floor under `life` keeps `draw` from dividing by zero.
    particles_.push_back({.born = born,
                          .life = std::max(roll(params_.life), 0.01),
                          .origin = {roll(params_.x), roll(params_.y)},
                          .velocity = heading(Point(roll(params_.speed), 0)),
                          .startSize = roll(params_.startSize),
                          .endSize = roll(params_.endSize),
                          .turn = roll({0, 360}),
                          .spin = roll(params_.spin)});
}

void Emitter::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    for (const Particle& particle : particles_) {
        const double t = age_ - particle.born;
        // A particle spawned with an earlier birth time may already have outlived its life, and
        // stays until the next `advance`; hence the limit of 1.
        const double way = std::min(t / particle.life, 1.0);
        const Point sway(params_.sway * std::sin(2 * t + particle.turn), 0);
        const Point at = particle.origin + particle.velocity * t + params_.gravity * (t * t / 2) + sway;
        const double size = std::lerp(particle.startSize, particle.endSize, way);
        // Squaring `way` holds the start colour longer: at half its life a particle is only a
        // quarter of the way to `endColor`.
        const Tint tint = tintOf(params_.startColor.mixedWith(params_.endColor, way * way),
                                 opacity * std::min(way / fadeInShare, 1.0));
        canvas.rectangle(paintOf(&texture_),
                         toOutput * Transform::of(at, particle.turn + particle.spin * t, size, size),
                         Bounds::around({}, {1, 1}), Bounds::at({}, texture_.size), tint);
    }
}

}  // namespace tavorin
