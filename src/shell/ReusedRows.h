#pragma once
// The rows of a list that each server answer rebuilds: the rows of the last answer are kept and refilled in
// order, further rows are made from the row template, and rows the answer does not reach are destroyed.
// Anything else below the list's parent (rows another screen put there) is destroyed when an answer
// begins. The list then shows exactly the rows of the last answer, as if every row had been made again,
// without making and destroying thousands of objects per answer.

#include <cstddef>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class ReusedRows {
  public:
    /// Starts an answer for the rows below `content`.
    void Begin(engine::SceneObject& content);
    /// Row `index` of the answer (asked in order from 0): the last answer's row, or a new one from `tpl`;
    /// null when a new one is needed and `tpl` is empty.
    engine::SceneObject* Row(std::size_t index, const engine::TemplatePtr& tpl);
    /// Ends the answer with its first `used` rows; the others are destroyed.
    void End(std::size_t used);

  private:
    engine::SceneObject* content_ = nullptr;
    std::vector<engine::Handle<engine::SceneObject>> rows_;
};
