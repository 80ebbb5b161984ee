// The engine object tree: references, children, the intrusive list, managers and the device-loss
// fan-out (no device needed: managers may be made without one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/CBaseList.h"
#include "engine/graphics/CDeviceObject.h"
#include "engine/graphics/CDeviceObjectManager.h"

namespace {

std::vector<std::string> events;

// A plain object that records its destruction.
class Node : public CBaseObject {
  public:
    explicit Node(std::string n) : name(std::move(n)) {}
    std::string name;

  protected:
    ~Node() override { events.push_back("~" + name); }
};

class List : public CBaseList {
  public:
    ~List() override = default;
};

// A device object that records its hooks and destruction.
class Probe : public CDeviceObject {
  public:
    Probe(CBaseManager* m, std::string n) : CDeviceObject(m), name(std::move(n)) {}
    void OnLostDevice() override { events.push_back("lost " + name); }
    void OnResetDevice() override { events.push_back("reset " + name); }
    std::string name;

  protected:
    ~Probe() override { events.push_back("~" + name); }
};

class ObjectTree : public ::testing::Test {
  protected:
    void SetUp() override { events.clear(); }
};

std::vector<std::string> Chain(const CBaseList& list) {
    std::vector<std::string> names;
    for (CBaseObject* o = list.Top(); o; o = list.Next(o)) names.push_back(o->GetName());
    return names;
}

TEST_F(ObjectTree, ReferencesAndChildren) {
    auto* parent = new Node("parent");
    auto* a = new Node("a");
    auto* b = new Node("b");
    auto* kept = new Node("kept");
    EXPECT_EQ(parent->GetReferenceCount(), 1u);
    EXPECT_EQ(parent->AddRef(), 2u);
    EXPECT_EQ(parent->Release(), 1u);

    parent->AddChild(a);
    parent->AddChild(kept);
    parent->AddChild(b);
    EXPECT_EQ(parent->GetChildCount(), 3u);
    EXPECT_EQ(a->GetReferenceCount(), 1u) << "adding a child adds no reference";
    EXPECT_EQ(parent->GetFirstChild(), a);
    EXPECT_EQ(a->GetNextSibling(), kept);
    EXPECT_EQ(kept->GetNextSibling(), b);

    // A child destroyed on its own leaves the chain, wherever it stands.
    kept->AddRef();
    b->Release();
    EXPECT_EQ(parent->GetChildCount(), 2u);
    EXPECT_EQ(kept->GetNextSibling(), nullptr);
    // Moving a child to another owner takes it out of the first chain.
    auto* other = new Node("other");
    other->AddChild(kept);
    EXPECT_EQ(parent->GetChildCount(), 1u);
    EXPECT_EQ(other->GetFirstChild(), kept);
    parent->AddChild(kept);
    EXPECT_EQ(other->GetChildCount(), 0u);

    // The parent releases each child once: `a` goes, `kept` (referenced elsewhere) stays, ownerless.
    parent->Release();
    EXPECT_EQ(events, (std::vector<std::string>{"~b", "~parent", "~a"}));
    EXPECT_EQ(kept->GetOwner(), nullptr);
    EXPECT_EQ(kept->GetReferenceCount(), 1u);
    kept->Release();
    other->Release();
}

TEST_F(ObjectTree, NamesAreCutAt259Characters) {
    auto* n = new Node("n");
    n->SetName(std::string(300, 'x').c_str());
    EXPECT_EQ(std::string(n->GetName()), std::string(259, 'x'));
    n->Release();
}

TEST_F(ObjectTree, EraseKeepsTheChainConsistentWhereverTheMemberStands) {
    struct Case {
        const char* what;
        int count;
        int erase;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"head", 3, 0, {"1", "2"}},
        {"inner", 3, 1, {"0", "2"}},
        {"tail", 3, 2, {"0", "1"}},
        {"sole", 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* list = new List;
        std::vector<Node*> nodes;
        for (int i = 0; i < c.count; ++i) {
            nodes.push_back(new Node(std::to_string(i)));
            nodes.back()->SetName(std::to_string(i).c_str());
            list->Insert(nodes.back());
        }
        list->Erase(nodes[c.erase]);
        EXPECT_EQ(Chain(*list), c.left);
        EXPECT_EQ(list->GetCount(), c.left.size());
        // The erased object can join again, at the tail.
        list->Insert(nodes[c.erase]);
        EXPECT_EQ(list->GetCount(), c.left.size() + 1);
        EXPECT_EQ(Chain(*list).back(), std::to_string(c.erase));
        // A second erase of a non-member changes nothing.
        auto* stranger = new Node("s");
        list->Erase(stranger);
        EXPECT_EQ(list->GetCount(), c.left.size() + 1);
        stranger->Release();
        for (Node* n : nodes) n->Release();
        list->Release();
    }
}

TEST_F(ObjectTree, ManagerListsItsObjectsAndReleasesThemWhenItEnds) {
    auto* m = new CDeviceObjectManager(nullptr);
    auto* a = new Probe(m, "a");
    auto* b = new Probe(m, "b");
    auto* c = new Probe(m, "c");
    a->SetName("a");
    b->SetName("b");
    c->SetName("c");
    EXPECT_EQ(Chain(*m), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m->GetReferenceCount(), 4u) << "each object holds its manager";
    EXPECT_EQ(a->GetDevicePointer(), nullptr);

    // Loss and reset reach every object in list order.
    m->OnLostDevice();
    m->OnResetDevice();
    EXPECT_EQ(events,
              (std::vector<std::string>{"lost a", "lost b", "lost c", "reset a", "reset b", "reset c"}));
    events.clear();

    // Releasing the caller's reference of an object destroys it and takes it off the list.
    b->Release();
    EXPECT_EQ(Chain(*m), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(m->GetReferenceCount(), 3u);

    // The end of the manager releases each listed object once; one still referenced survives, cut loose.
    c->AddRef();
    delete m;
    EXPECT_EQ(events, (std::vector<std::string>{"~b", "~a"}));
    EXPECT_EQ(c->GetManager(), nullptr);
    EXPECT_EQ(c->GetDevicePointer(), nullptr);
    c->Release();  // touches nothing of the ended manager
    EXPECT_EQ(events.back(), "~c");
}

TEST_F(ObjectTree, ObjectsOwnedByOtherListedObjectsEndWithTheManager) {
    auto* m = new CDeviceObjectManager(nullptr);
    auto* parent = new Probe(m, "parent");
    auto* child = new Probe(m, "child");
    parent->AddChild(child);
    child->AddRef();  // the owner's reference, besides the manager's
    delete m;
    EXPECT_EQ(events, (std::vector<std::string>{"~parent", "~child"}));
}

}  // namespace
