/*
 * Keeps one entry for each node with running actions, found through index_ and stepped in the
 * order of order_, and holds a reference on an action from add() until it is detached. While
 * update() runs, removals only empty slots or mark entries dead, so the indexes used by the loops
 * stay valid; compact() erases them once the outermost pass is over. Actions started on entries
 * the pass has already left wait in lateStarts_ and take their first step at the end of that pass.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static ActionManager* manager = new ActionManager();  // outlives every node
    return *manager;
}

void ActionManager::add(Action* action, Node* target) {
    if (!action || !target) {
        ENGINE_LOGE("actions", "refused to run %s", action ? "an action on no node" : "no action");
        return;
    }
    if (action->managed_) {
        ENGINE_LOGE("actions", "refused to run an action that is already running");
        return;
    }
    // Balanced by releaseRef() in detach() or dropAll().
    action->addRef();
    action->managed_ = true;
    action->prepare(target);
    // For a new node the map makes a null slot, which is filled through this reference.
    Entry*& entry = index_[target];
    if (!entry) {
        entry = new Entry{target, {}, false, 0};
        order_.push_back(entry);
    }
    entry->actions.push_back(action);
    // The main loop does not return to an entry it has left. If an action on node B starts one on
    // node A, stepped earlier, A's entry carries this pass number but is not stepping_, so the
    // start is queued. On the entry being stepped, the loop meets the new slot by itself.
    if (passDepth_ > 0 && (inLateStage_ || (entry->pass == pass_ && entry != stepping_))) {
        lateStarts_.emplace_back(action);
    }
}

void ActionManager::detach(Entry* entry, size_t slot, bool endIt) {
    Action* action = entry->actions[slot];
    action->managed_ = false;
    dirty_ = true;  // an entry left empty is dropped at the next compaction
    // Erasing during a pass would move the next action into this slot, and the loop, going on to
    // slot + 1, would skip it.
    if (passDepth_ > 0) {
        entry->actions[slot] = nullptr;
    } else {
        entry->actions.erase(entry->actions.begin() + static_cast<std::ptrdiff_t>(slot));
    }
    if (endIt) {
        action->end();
    }
    // Released last, since this may be the final reference and end() still needs the object.
    action->releaseRef();
}

void ActionManager::remove(Action* action) {
    if (action && action->managed_) {
        removeFrom(action->target(), action);
    }
}

void ActionManager::removeFrom(Node* target, Action* action) {
    auto found = index_.find(target);
    if (!action || found == index_.end()) {
        return;
    }
    std::vector<Action*>& actions = found->second->actions;
    auto slot = std::find(actions.begin(), actions.end(), action);
    if (slot != actions.end()) {
        detach(found->second, static_cast<size_t>(slot - actions.begin()), true);
    }
}

void ActionManager::dropEntry(Entry* entry) {
    // The node leaves index_ at once, so a later add() builds a new entry, while the dead one
    // stays in order_ until compact().
    index_.erase(entry->target);
    entry->dead = true;
    dirty_ = true;
    if (passDepth_ == 0) {
        compact();
    }
}

void ActionManager::removeAll(Node* target) {
    dropAll(target, true);
}

void ActionManager::forget(Node* target) {
    dropAll(target, false);
}

void ActionManager::dropAll(Node* target, bool endThem) {
    auto found = index_.find(target);
    if (found == index_.end()) {
        return;
    }
    // Taken out first: actions started by an ending action go to a new entry.
    std::vector<Action*> actions;
    for (Action*& action : found->second->actions) {
        if (action) {
            action->managed_ = false;
            actions.push_back(action);
            action = nullptr;
        }
    }
    dropEntry(found->second);  // may delete the entry
    for (Action* action : actions) {
        if (endThem) {
            action->end();
        }
        action->releaseRef();
    }
}

void ActionManager::removeByTag(int tag, Node* target) {
    if (Action* action = byTag(tag, target)) {
        remove(action);
    }
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    auto found = index_.find(target);
    if (found == index_.end()) {
        return nullptr;
    }
    // Returns the match that was started first; slots emptied during a pass are null.
    for (Action* action : found->second->actions) {
        if (action && action->tag() == tag) {
            return action;
        }
    }
    return nullptr;
}

size_t ActionManager::count(const Node* target) const {
    auto found = index_.find(target);
    if (found == index_.end()) {
        return 0;
    }
    const std::vector<Action*>& actions = found->second->actions;
    return static_cast<size_t>(
        std::count_if(actions.begin(), actions.end(), [](const Action* action) { return action; }));
}

bool ActionManager::stepSlot(Entry* entry, size_t slot, float dt) {
    Action* action = entry->actions[slot];
    // The step may stop this very action and so release the manager's reference; this one keeps it
    // valid for the checks below.
    RefPtr<Action> keepAction(action);
    action->step(dt);
    // An emptied slot means the action was already detached during its step; detaching it again
    // would release it twice.
    if (!entry->dead && entry->actions[slot] == action && action->isDone()) {
        detach(entry, slot, true);
    }
    return !entry->dead;
}

void ActionManager::update(float dt) {
    ++passDepth_;
    ++pass_;
    // Live sizes: nodes and actions started during the pass step in it too.
    for (size_t i = 0; i < order_.size(); ++i) {
        Entry* entry = order_[i];
        // Marked even when the node is skipped below, so an action started on it later in the pass
        // is still queued for the late stage.
        entry->pass = pass_;
        if (entry->dead || !entry->target->isActive()) {
            continue;
        }
        stepping_ = entry;
        // Keeps entry->target valid if a call-back removes the node from its parent.
        RefPtr<Node> keepNode(entry->target);
        for (size_t slot = 0; slot < entry->actions.size(); ++slot) {
            if (entry->actions[slot] && !stepSlot(entry, slot, dt)) {
                break;
            }
        }
    }
    stepping_ = nullptr;
    stepLateStarts(dt);
    // A nested update() must not compact, because the outer loop still walks the same entries and
    // slots.
    if (--passDepth_ == 0) {
        compact();
    }
}

void ActionManager::stepLateStarts(float dt) {
    // From here on add() queues every start, as the main loop is over.
    inLateStage_ = true;
    while (!lateStarts_.empty()) {
        std::vector<RefPtr<Action>> started;
        // Call-backs may append to lateStarts_ while this batch is walked; the outer loop takes
        // those up in the next round.
        started.swap(lateStarts_);
        for (const RefPtr<Action>& action : started) {
            auto found = index_.find(action->target());
            if (!action->managed_ || found == index_.end() || !found->first->isActive()) {
                continue;  // stopped already, or its node does not run
            }
            Entry* entry = found->second;
            auto slot = std::find(entry->actions.begin(), entry->actions.end(), action.get());
            if (slot != entry->actions.end()) {
                RefPtr<Node> keepNode(entry->target);
                stepSlot(entry, static_cast<size_t>(slot - entry->actions.begin()), dt);
            }
        }
    }
    inLateStage_ = false;
}

void ActionManager::compact() {
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    // Works on both levels: slots {a, null, b} become {a, b}, and an entry with nothing left goes
    // too. The test runs once for each element, so an entry is deleted only once, and the kept
    // ones stay in order.
    auto kept = std::remove_if(order_.begin(), order_.end(), [this](Entry* entry) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        // Entries emptied one action at a time are still in index_; those dropped by dropEntry()
        // have left it already.
        if (!entry->dead && actions.empty()) {
            index_.erase(entry->target);
            entry->dead = true;
        }
        if (entry->dead) {
            delete entry;
            return true;
        }
        return false;
    });
    order_.erase(kept, order_.end());
}

void ActionManager::clear() {
    lateStarts_.clear();
    // Copied first, because outside a pass forget() compacts order_ while it would be walked.
    std::vector<Node*> targets;
    for (Entry* entry : order_) {
        if (!entry->dead) {
            targets.push_back(entry->target);
        }
    }
    for (Node* target : targets) {
        forget(target);
    }
}

}  // namespace engine
