#include "Vexl.Classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexl;

namespace {

// ---------------------------------------------------------------------------
// Plain objects

// An observed object that can announce a change, and an observer that writes what it
// hears into a shared log ("name:changed" / "name:freed").
class TObserved : public TVexlBaseClass {
public:
    void Change() { NotifyObservers(); }
    void EndNow() { TeardownInstance(); }
};

class TWatcher : public TVexlBaseClass {
public:
    TWatcher(std::string AName, std::vector<std::string>& ALog)
        : Name(std::move(AName)), Log(ALog) {}
    void ObservedChanged(TVexlBaseClass* Sender) override {
        Log.push_back(Name + ":changed");
        if (OnChanged) OnChanged(Sender);
    }
    void ObservedFreed(TVexlBaseClass* Sender) override {
        Log.push_back(Name + ":freed");
        LastFreed = Sender;
        if (OnFreed) OnFreed(Sender);
    }
    std::string Name;
    std::vector<std::string>& Log;
    TVexlBaseClass* LastFreed = nullptr;
    std::function<void(TVexlBaseClass*)> OnChanged, OnFreed;
};

TEST(BaseClassObservers, RegisteringTwiceKeepsOneEntryAndTellsOnce) {
    std::vector<std::string> Log;
    TObserved Subject;
    TWatcher A("A", Log);
    Subject.RegisterForNotification(&A);
    Subject.RegisterForNotification(&A);
    EXPECT_EQ(Subject.ObserverCount(), 1);
    Subject.Change();
    EXPECT_EQ(Log, (std::vector<std::string>{"A:changed"}));
}

TEST(BaseClassObservers, UnregisteringUnknownOrNullDoesNothing) {
    std::vector<std::string> Log;
    TObserved Subject;
    TWatcher A("A", Log), B("B", Log);
    Subject.RegisterForNotification(nullptr);
    Subject.RegisterForNotification(&A);
    Subject.UnregisterForNotification(&B);
    Subject.UnregisterForNotification(nullptr);
    EXPECT_EQ(Subject.ObserverCount(), 1);
    EXPECT_TRUE(Subject.IsObserver(&A));
    Subject.UnregisterForNotification(&A);
    Subject.Change();
    EXPECT_TRUE(Log.empty());
}

TEST(BaseClassObservers, ChangesReachObserversInRegistrationOrder) {
    std::vector<std::string> Log;
    TObserved Subject;
    TWatcher A("A", Log), B("B", Log), C("C", Log);
    Subject.RegisterForNotification(&B);
    Subject.RegisterForNotification(&A);
    Subject.RegisterForNotification(&C);
    Subject.Change();
    EXPECT_EQ(Log, (std::vector<std::string>{"B:changed", "A:changed", "C:changed"}));
}

TEST(BaseClassObservers, DestroyingObservedTellsEachOnceInOrder) {
    std::vector<std::string> Log;
    TWatcher A("A", Log), B("B", Log);
    TVexlBaseClass* SubjectAddress = nullptr;
    {
        TObserved Subject;
        SubjectAddress = &Subject;
        Subject.RegisterForNotification(&A);
        Subject.RegisterForNotification(&B);
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"A:freed", "B:freed"}));
    EXPECT_EQ(A.LastFreed, SubjectAddress);
    EXPECT_EQ(B.LastFreed, SubjectAddress);
}

TEST(BaseClassObservers, EarlyTeardownRunsOnceAndRefusesNewObservers) {
    std::vector<std::string> Log;
    TWatcher A("A", Log), B("B", Log);
    {
        TObserved Subject;
        Subject.RegisterForNotification(&A);
        Subject.EndNow();
        Subject.RegisterForNotification(&B);
        EXPECT_EQ(Subject.ObserverCount(), 0);
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"A:freed"}));
}

TEST(BaseClassObservers, ObserverDestroyedFirstLeavesNoDanglingEntry) {
    std::vector<std::string> Log;
    TObserved Subject;
    TWatcher Stays("Stays", Log);
    {
        TWatcher Gone("Gone", Log);
        Subject.RegisterForNotification(&Gone);
        Subject.RegisterForNotification(&Stays);
        EXPECT_EQ(Subject.ObserverCount(), 2);
    }
    EXPECT_EQ(Subject.ObserverCount(), 1);
    Subject.Change();
    EXPECT_EQ(Log, (std::vector<std::string>{"Stays:changed"}));
}

TEST(BaseClassObservers, ObserverRemovedDuringNotificationIsNotCalled) {
    std::vector<std::string> Log;
    TObserved Subject;
    TWatcher A("A", Log);
    auto B = std::make_unique<TWatcher>("B", Log);
    TWatcher C("C", Log);
    // A destroys B while the subject is walking its list, and unregisters C.
    A.OnChanged = [&](TVexlBaseClass*) {
        B.reset();
        Subject.UnregisterForNotification(&C);
    };
    Subject.RegisterForNotification(&A);
    Subject.RegisterForNotification(B.get());
    Subject.RegisterForNotification(&C);
    Subject.Change();
    EXPECT_EQ(Log, (std::vector<std::string>{"A:changed"}));
    EXPECT_EQ(Subject.ObserverCount(), 1);
}

TEST(BaseClassObservers, ObserverMayUnregisterItselfWhenTold) {
    std::vector<std::string> Log;
    TWatcher A("A", Log), B("B", Log);
    {
        TObserved Subject;
        A.OnFreed = [&](TVexlBaseClass* Sender) {
            Subject.UnregisterForNotification(&A);
            Subject.UnregisterForNotification(&B);
        };
        Subject.RegisterForNotification(&A);
        Subject.RegisterForNotification(&B);
    }
    // B was taken off the list by A's handler before its turn came.
    EXPECT_EQ(Log, (std::vector<std::string>{"A:freed"}));
}

TEST(BaseClassObservers, ObserverThatObservesTwoObjectsOutlivesBoth) {
    std::vector<std::string> Log;
    auto W = std::make_unique<TWatcher>("W", Log);
    auto S1 = std::make_unique<TObserved>();
    auto S2 = std::make_unique<TObserved>();
    S1->RegisterForNotification(W.get());
    S2->RegisterForNotification(W.get());
    W.reset();
    EXPECT_EQ(S1->ObserverCount(), 0);
    EXPECT_EQ(S2->ObserverCount(), 0);
    S1->Change();
    S2.reset();
    EXPECT_TRUE(Log.empty());
}

TEST(BaseClassObservers, VersionIsTheLibraryVersion) {
    TObserved Subject;
    EXPECT_EQ(Subject.Version(), "1.0.0 (Beta 3)");
    TVexlBaseSection Section;
    EXPECT_EQ(Section.Version(), "1.0.0 (Beta 3)");
}

// ---------------------------------------------------------------------------
// Components: ownership and free notification

// A component that records the notices it gets as "Name:op:Other".
class TProbe : public TVexlBaseComponent {
public:
    TProbe(TComponent* AOwner, std::string AName, std::vector<std::string>& ALog)
        : TVexlBaseComponent(AOwner), Log(ALog) {
        SetName(AName);
    }
    ~TProbe() override {
        TeardownInstance();
        Log.push_back(Name() + ":deleted");
    }
    void Change() { NotifyObservers(); }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TVexlBaseComponent::Notification(AComponent, Operation);
        // An inserted component is still being constructed: it has no name yet.
        Log.push_back(Name() +
                      (Operation == opInsert ? ":insert" : ":remove:" + AComponent->Name()));
        if (Operation == opRemove && AComponent == Link) Link = nullptr;
    }
    void ObservedChanged(TComponent* Sender) override {
        Log.push_back(Name() + ":changed:" + Sender->Name());
    }
    void ObservedFreed(TComponent* Sender) override {
        Log.push_back(Name() + ":freed:" + Sender->Name());
        if (Sender == Link) Link = nullptr;
    }
    std::vector<std::string>& Log;
    TComponent* Link = nullptr;
};

// A control that is not a component but watches components (as the edits do).
class TControlProbe : public IVexlComponent {
public:
    explicit TControlProbe(std::vector<std::string>& ALog) : Log(ALog) {}
    void ObservedFreed(TComponent* Sender) override {
        Log.push_back("control:freed:" + Sender->Name());
    }
    void ObservedChanged(TComponent* Sender) override {
        Log.push_back("control:changed:" + Sender->Name());
    }
    std::string Version() const override { return "control"; }
    std::vector<std::string>& Log;
};

TEST(Components, OwnerDeletesItsComponentsLastFirst) {
    std::vector<std::string> Log;
    auto Owner = std::make_unique<TProbe>(nullptr, "owner", Log);
    auto* A = new TProbe(Owner.get(), "a", Log);
    auto* B = new TProbe(Owner.get(), "b", Log);
    EXPECT_EQ(Owner->ComponentCount(), 2);
    EXPECT_EQ(Owner->Components(0), A);
    EXPECT_EQ(Owner->Components(1), B);
    EXPECT_EQ(Owner->Components(2), nullptr);
    EXPECT_EQ(A->Owner(), Owner.get());
    Log.clear();
    Owner.reset();
    EXPECT_EQ(Log, (std::vector<std::string>{"owner:deleted", "b:deleted", "a:deleted"}));
}

TEST(Components, OwnedComponentDeletedEarlyLeavesItsOwner) {
    std::vector<std::string> Log;
    auto Owner = std::make_unique<TProbe>(nullptr, "owner", Log);
    auto* A = new TProbe(Owner.get(), "a", Log);
    new TProbe(Owner.get(), "b", Log);
    delete A;
    EXPECT_EQ(Owner->ComponentCount(), 1);
    EXPECT_EQ(Owner->Components(0)->Name(), "b");
    EXPECT_EQ(Log, (std::vector<std::string>{"owner:insert", "owner:insert", "a:deleted",
                                             "owner:remove:a"}));
}

TEST(Components, FreeNotificationReachesTheOtherSideWhicheverGoesFirst) {
    for (bool LinkedGoesFirst : {true, false}) {
        std::vector<std::string> Log;
        auto User = std::make_unique<TProbe>(nullptr, "user", Log);
        auto Linked = std::make_unique<TProbe>(nullptr, "linked", Log);
        User->Link = Linked.get();
        Linked->FreeNotification(User.get());
        Linked->FreeNotification(User.get()); // asking twice links once
        if (LinkedGoesFirst) {
            Linked.reset();
            EXPECT_EQ(User->Link, nullptr);
            EXPECT_EQ(Log, (std::vector<std::string>{"user:remove:linked", "linked:deleted"}));
        } else {
            User.reset();
            EXPECT_EQ(Log, (std::vector<std::string>{"linked:remove:user", "user:deleted"}));
            Log.clear();
            Linked.reset(); // must not reach the deleted user
            EXPECT_EQ(Log, (std::vector<std::string>{"linked:deleted"}));
        }
    }
}

TEST(Components, RemovedFreeNotificationIsSilent) {
    std::vector<std::string> Log;
    auto User = std::make_unique<TProbe>(nullptr, "user", Log);
    auto Linked = std::make_unique<TProbe>(nullptr, "linked", Log);
    Linked->FreeNotification(User.get());
    User->RemoveFreeNotification(Linked.get());
    User->RemoveFreeNotification(nullptr);
    Linked.reset();
    EXPECT_EQ(Log, (std::vector<std::string>{"linked:deleted"}));
}

TEST(Components, ObserversHearChangesAndTheEndInOrderAndSkipNothing) {
    std::vector<std::string> Log;
    TControlProbe Control(Log);
    auto Watcher = std::make_unique<TProbe>(nullptr, "watcher", Log);
    {
        TProbe Formatter(nullptr, "formatter", Log);
        Formatter.RegisterForNotification(Watcher.get());
        Formatter.RegisterForNotification(&Control);
        Formatter.RegisterForNotification(&Control);
        Formatter.RegisterForNotification(nullptr);
        EXPECT_EQ(Formatter.ObserverCount(), 2);
        Formatter.Change();
        Log.push_back("--");
    }
    EXPECT_EQ(Log, (std::vector<std::string>{
                       "watcher:changed:formatter", "control:changed:formatter", "--",
                       "watcher:freed:formatter", "control:freed:formatter", "formatter:deleted"}));
}

TEST(Components, ObserverDestroyedFirstIsDroppedFromTheList) {
    std::vector<std::string> Log;
    TProbe Formatter(nullptr, "formatter", Log);
    {
        TControlProbe Control(Log);
        TProbe Watcher(nullptr, "watcher", Log);
        Formatter.RegisterForNotification(&Control);
        Formatter.RegisterForNotification(&Watcher);
    }
    EXPECT_EQ(Formatter.ObserverCount(), 0);
    Log.clear();
    Formatter.Change();
    EXPECT_TRUE(Log.empty());
}

TEST(Components, SiblingsThatWatchEachOtherGoWithTheirOwner) {
    std::vector<std::string> Log;
    auto Owner = std::make_unique<TProbe>(nullptr, "module", Log);
    auto* Formatter = new TProbe(Owner.get(), "formatter", Log);
    auto* Calculator = new TProbe(Owner.get(), "calculator", Log);
    // The calculator links to the formatter both ways the library offers.
    Calculator->Link = Formatter;
    Formatter->RegisterForNotification(Calculator);
    Formatter->FreeNotification(Calculator);
    Log.clear();
    Owner.reset();
    // The calculator (inserted last) goes first; the formatter then has nobody to tell.
    EXPECT_EQ(Log, (std::vector<std::string>{"module:deleted", "formatter:remove:calculator",
                                             "calculator:deleted", "formatter:deleted"}));
}

TEST(Components, LoadingStateEndsWithLoaded) {
    std::vector<std::string> Log;
    TProbe C(nullptr, "c", Log);
    EXPECT_FALSE(C.IsLoading());
    C.Loading();
    EXPECT_TRUE(C.IsLoading());
    C.Loaded();
    EXPECT_FALSE(C.IsLoading());
    EXPECT_EQ(C.Version(), "1.0.0 (Beta 3)");
    IVexlComponent& AsInterface = C;
    EXPECT_EQ(AsInterface.Version(), "1.0.0 (Beta 3)");
}

// ---------------------------------------------------------------------------
// Sections

class TCountingSection : public TVexlBaseSection {
public:
    TCountingSection() { TCountingSection::Reset(); }
    void Reset() override {
        TVexlBaseSection::Reset();
        ++Resets;
        Value = 7;
    }
    bool AllDefaults() const override { return Value == 7; }
    int Resets = 0;
    int Value = 0;
};

TEST(Sections, ActiveDefaultsToTrueAndOnlyChangesCallOnChange) {
    TCountingSection Section;
    std::vector<bool> Seen;
    Section.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &Section);
        Seen.push_back(Section.Active());
    };
    EXPECT_TRUE(Section.Active());
    Section.SetActive(true);
    EXPECT_TRUE(Seen.empty());
    Section.SetActive(false);
    Section.SetActive(false);
    Section.SetActive(true);
    // The handler already sees the stored value.
    EXPECT_EQ(Seen, (std::vector<bool>{false, true}));
}

TEST(Sections, AllDefaultsTrueResetsAndFalseDoesNothing) {
    TCountingSection Section;
    EXPECT_EQ(Section.Resets, 1); // the constructor's own Reset
    Section.Value = 3;
    EXPECT_FALSE(Section.AllDefaults());
    Section.SetAllDefaults(false);
    EXPECT_EQ(Section.Value, 3);
    EXPECT_EQ(Section.Resets, 1);
    Section.SetAllDefaults(true);
    EXPECT_EQ(Section.Value, 7);
    EXPECT_TRUE(Section.AllDefaults());
    TVexlBaseSection Plain;
    EXPECT_TRUE(Plain.AllDefaults());
}

TEST(Sections, SectionWithoutHandlerChangesQuietly) {
    TVexlBaseSection Section;
    Section.SetActive(false);
    EXPECT_FALSE(Section.Active());
}

} // namespace
