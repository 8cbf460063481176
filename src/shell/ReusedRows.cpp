/*
 * Rebuilds a list in three steps that must run in order: Begin(), then Row() for 0, 1, 2 and so
 * on, then End() with the number used. The parent is held as a plain pointer, so it must outlive
 * the answer.
 */
#include "shell/ReusedRows.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"

void ReusedRows::Begin(engine::SceneObject& content) {
    content_ = &content;
    // Rows destroyed or moved to another parent since the last answer are forgotten, so Row()
    // cannot hand them out.
    std::erase_if(rows_, [&content](const engine::Handle<engine::SceneObject>& r) {
        return !r || r->parent() != &content;
    });
    std::unordered_set<const engine::SceneObject*> kept;
    for (const auto& r : rows_) kept.insert(r.get());
    engine::Engine* e = content.engine();
    if (!e) return;
    for (engine::SceneObject* child : content.children())
        if (!kept.count(child)) e->destroy(child);
}

engine::SceneObject* ReusedRows::Row(std::size_t index, const engine::TemplatePtr& tpl) {
    // A reused row still carries its previous contents.
    if (index < rows_.size()) return rows_[index].get();
    engine::Engine* e = content_ ? content_->engine() : nullptr;
    if (!tpl || !e) return nullptr;
    engine::SceneObject* row = e->instantiate(*tpl, content_);
    if (row) rows_.emplace_back(row);
    return row;
}

void ReusedRows::End(std::size_t used) {
    engine::Engine* e = content_ ? content_->engine() : nullptr;
    // With 5 rows kept and 3 used, rows 3 and 4 are destroyed.
    for (std::size_t i = used; i < rows_.size(); ++i)
        if (rows_[i] && e) e->destroy(rows_[i].get());
    if (used < rows_.size()) rows_.resize(used);
}
