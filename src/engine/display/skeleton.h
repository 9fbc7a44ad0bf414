#pragma once

#include <array>

#include "engine/core/json.h"
#include "engine/display/group.h"
#include "engine/loop/timers.h"

namespace tavorin {

/// A figure of pictures on bones, moved by key frames; docs/formats.md describes its two files.
class Skeleton : public Group {
public:
    struct Options {
        /// Among the resources; holds skeleton.json, skeleton.atlas and the pictures that the atlas names.
        std::string folder;
        /// Of bones and pictures; the group itself stays unscaled.
        double scale = 1;
        std::string skin;
        /// How long one animation takes to turn into the next.
        Milliseconds mix = 200ms;
    };

    /// Throws when the files are missing or do not fit each other.
    explicit Skeleton(const Options& options);

    /// While false, time stands still for it.
    bool isAnimation = true;

    /// Throws for a name that the skeleton lacks.
    void setAnimationByName(std::string_view name, bool loops = true);
    void advance(Milliseconds time);

private:
    /// x, y, rotation, scaleX, scaleY and alpha.
    using Pose = std::array<double, 6>;

    struct Bone {
        std::string name;
        Ref<Group> node;
        Pose rest;
        Pose mixedFrom;
        Pose now;
    };

    Bone& bone(std::string_view name);
    void addBone(const Json& fields);
    void pose(Bone& bone, double seconds, double mixed);

    Options options_;
    Json file_;
    std::vector<Bone> bones_;
    const Json* animation_ = nullptr;
    bool loops_ = true;
    bool mixes_ = false;
    Milliseconds played_{};
};

}  // namespace tavorin
