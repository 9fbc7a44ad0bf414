#pragma once

#include <random>

#include "engine/display/leaf.h"
#include "engine/loop/timers.h"

namespace tavorin {

class Json;

/// How an emitter's particles are born and move; docs/formats.md describes the keys of its file.
struct EmitterParams {
    /// Each particle draws its own value between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    static EmitterParams parse(const Json& file);

    std::string textureFileName;
    int maxParticles = 0;
    double rate = 0;
    double duration = 0;
    Range life, x, y, angle, speed, startSize, endSize, spin;
    Point gravity;
    double sway = 0;
    Color startColor, endColor;
    Blend blend = Blend::normal;
};

/// Throws small pictures about its origin. It has no extent of its own and takes no touches.
class Emitter : public Leaf {
public:
    explicit Emitter(const EmitterParams& params);

    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        double born, life;
        Point origin, velocity;
        double startSize, endSize, turn, spin;
    };

    void advance();
    void spawn(double born);
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;

    EmitterParams params_;
    const Picture& texture_;
    std::vector<Particle> particles_;
    std::minstd_rand dice_;  // Its own, so that a glitter never changes what the game draws next.
    Milliseconds start_;
    double age_ = 0;
    double nextBirth_ = 0;
    Timer ticker_;
};

}  // namespace tavorin
