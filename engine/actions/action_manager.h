#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/ref_ptr.h"

namespace engine {

class Action;
class Node;

// Runs the actions of every node, once per frame before the scheduled call-backs. Nodes are
// stepped in the order they got their first action, each node's actions in the order they were
// started. An action started during the pass takes its first step in that pass, also on a node
// already stepped (after the others, then). The node is held while its actions step, and an
// action while it steps, so a call-back may remove the node, its parent, or stop the action
// itself.
class ActionManager {
public:
    static ActionManager& shared();

    void add(Action* action, Node* target);
    // Stops the action: it ends (restoring what it restores) and is dropped.
    void remove(Action* action);
    // The same, but only when it is one of `target`'s running actions; the pointer is not
    // followed otherwise, so a handle kept after its action ended is harmless.
    void removeFrom(Node* target, Action* action);
    void removeAll(Node* target);
    void removeByTag(int tag, Node* target);
    Action* byTag(int tag, const Node* target) const;
    size_t count(const Node* target) const;
    // Drops a destroyed node's actions without ending them (its subclass parts are gone).
    void forget(Node* target);

    void update(float dt);
    void clear();

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;  // a null slot is an action dropped during a pass
        bool dead = false;
        std::uint64_t pass = 0;  // the last pass that reached it
    };

    // Steps the action in the slot; false when the step dropped the entry.
    bool stepSlot(Entry* entry, size_t slot, float dt);
    void stepLateStarts(float dt);
    void detach(Entry* entry, size_t slot, bool endIt);
    void dropEntry(Entry* entry);
    // Takes every action off the target, ending them or not, and drops its entry.
    void dropAll(Node* target, bool endThem);
    void compact();

    std::vector<Entry*> order_;
    std::unordered_map<const Node*, Entry*> index_;
    int passDepth_ = 0;
    bool dirty_ = false;
    std::uint64_t pass_ = 0;
    const Entry* stepping_ = nullptr;  // the entry the pass is at
    bool inLateStage_ = false;
    std::vector<RefPtr<Action>> lateStarts_;  // started on entries the pass has left behind
};

}  // namespace engine
