#pragma once

#include <map>

#include "engine/core/weak.h"
#include "engine/display/group.h"

namespace tavorin::ui {

/// The display tree of a layout file. Its nodes are found by name: `layout->f<Button>("gTop/btnClose")`.
class Layout : public Group {
public:
    explicit Layout(std::string_view path);

    const std::string& jsonPath() const { return jsonPath_; }
    /// Plays the file's key frames, 100 ms each, on its top-level nodes.
    void showEffect();

private:
    std::string jsonPath_;
    /// The top-level objects by the `ActionTag` of their nodes.
    std::map<std::string, Weak<Node>> tagged_;
};

/// Each file is read once a run. A broken one throws, naming the file and the node.
Ref<Layout> load(std::string_view path);

}  // namespace tavorin::ui
