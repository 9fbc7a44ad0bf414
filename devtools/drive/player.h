#pragma once

#include "drive/stepLine.h"
#include "rig/rig.h"

namespace tavorin::drive {

/// Plays steps against a rig. A step that fails throws `rig::Failure`; docs/driver.md lists them all.
class Player {
public:
    Player(rig::Rig& rig, Path outFolder) : rig_(rig), outFolder_(std::move(outFolder)) {}

    /// Logged faults at least this grave fail a step.
    Severity strictness = Severity::warning;

    void playFile(const Path& script);
    void play(std::string_view step);
    /// Prints the failure and what is on the screen, and saves a screenshot.
    void report(const rig::Failure& failure, std::string_view name);

    rig::Rig& rig() const { return rig_; }

private:
    /// What every step of input does first.
    void beginInput();

    void start(StepLine& line);
    void restart(StepLine& line);
    void relogin(StepLine& line);
    void world(StepLine& line);
    void tap(StepLine& line);
    void drag(StepLine& line);
    void type(StepLine& line);
    void key(StepLine& line);
    void wait(StepLine& line);
    void open(StepLine& line);
    void see(StepLine& line);
    void absent(StepLine& line);
    void scene(StepLine& line);
    void sent(StepLine& line);
    void unsent(StepLine& line);
    void reply(StepLine& line);
    void lose(StepLine& line);
    void hold(StepLine& line);
    void release(StepLine& line);
    void shot(StepLine& line);
    void resize(StepLine& line);
    void redraw(StepLine& line);
    void dump(StepLine& line);
    void include(StepLine& line);

    bool wasSent(StepLine& line);
    std::string listSent();
    void saveShot(std::string_view name);
    void savePicture(const Bitmap& picture, std::string_view name);

    rig::Rig& rig_;
    Path outFolder_;
    std::vector<Path> openScripts_;
};

}  // namespace tavorin::drive
