// Roots of the Vexl library: the platform's object, persistent and component classes,
// and the library's three base classes with their observer lists.
//
// Life cycle (read this before deriving):
//  * C++ constructors do not dispatch virtual calls to derived classes, so there is no
//    virtual "set-up" step. Each constructor sets up only its own class (its bases are
//    already set up) and ends with a qualified call to its own Reset:
//        TMyThing::TMyThing() { /* own members */ TMyThing::Reset(); }
//    so that the defaults of every level hold once the object exists.
//  * A Reset override calls its base's Reset first, then sets its own defaults. Reset
//    may run again at any time, so it must be safe to repeat.
//  * Each destructor undoes only its own class's set-up. The base destructors tell the
//    observers that the object goes away (TeardownInstance) and unregister the object
//    from everything it observes, so no list keeps a dangling pointer. An object whose
//    observers need it whole while they hear of the end calls TeardownInstance() first
//    in its own destructor; it runs once.
//  * Links between objects are non-owning pointers, dropped in ObservedFreed (observers)
//    or Notification(.., opRemove) (free notification between components).
//  * A component created with an Owner belongs to that owner, which deletes it: keep a
//    plain pointer to it, never a unique_ptr. A component may still be deleted earlier;
//    it then leaves its owner's list. A component without an owner is held by a
//    std::unique_ptr. An owner whose children must go while it is still whole calls
//    DestroyComponents() in its own destructor.
//  * Observer lists and free-notification lists may change while they are walked: an
//    observer removed during a notification is not called afterwards.
#pragma once

#include "Vexl.SysUtils.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexl {

// The library's version text, the same for every class.
inline constexpr const char* VexlVersion = "1.0.0 (Beta 3)";

// ---------------------------------------------------------------------------
// Platform roots

// The root of every library object; the type of the Sender of the plain events.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A plain event: Sender only.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Objects whose settings are published with the component that holds them.
class TPersistent : public TObject {};

enum TOperation : uint8_t { opInsert, opRemove };

// Component state flags.
using TComponentState = uint8_t;
inline constexpr TComponentState csLoading = 1;    // being loaded from stored properties
inline constexpr TComponentState csDestroying = 2; // its destructor has begun
inline constexpr TComponentState csDesigning = 4;  // not used at run time

// The platform's component: an owner that deletes the components it owns, a name, and
// free notification between components that link to each other.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // The owned component at Index (0-based, in insertion order); nullptr out of range.
    TComponent* Components(int Index) const;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    bool IsLoading() const { return (FComponentState & csLoading) != 0; }
    bool IsDestroying() const { return (FComponentState & csDestroying) != 0; }

    // Takes AComponent into this owner's list (leaving its former owner) and calls
    // Notification(AComponent, opInsert) on this owner.
    void InsertComponent(TComponent* AComponent);
    // Drops AComponent from this owner's list without deleting it, and calls
    // Notification(AComponent, opRemove) on this owner.
    void RemoveComponent(TComponent* AComponent);
    // Deletes every owned component, the last inserted first.
    void DestroyComponents();

    // Links this component and AComponent: when either is destroyed, the other's
    // Notification(destroyed, opRemove) is called. Asking twice links once.
    void FreeNotification(TComponent* AComponent);
    // Removes that link (both directions). Nothing when not linked or nullptr.
    void RemoveFreeNotification(TComponent* AComponent);

    // Marks the component as being loaded from stored properties; Loaded ends it.
    void Loading();
    // Called when loading has finished. Overrides call the base first.
    virtual void Loaded();

protected:
    // Told of a component inserted into or removed from this owner, and (opRemove) of a
    // linked component being destroyed. Overrides drop their links to AComponent here
    // and call the base.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Marks the component as being destroyed and tells every linked component, in the
    // order they asked, with Notification(this, opRemove). Runs once; the destructor calls
    // it, TVexlBaseComponent::TeardownInstance earlier.
    void SendFreeNotifications();

private:
    void DetachFromOwner(bool NotifyOwner);
    bool FOwnerToldOfEnd = false;

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    std::string FName;
    TComponentState FComponentState = 0;
};

// ---------------------------------------------------------------------------
// TVexlBaseClass

// The root of the library's plain objects (engine, formatters, message tables, ...).
class TVexlBaseClass : public TObject {
public:
    TVexlBaseClass();
    ~TVexlBaseClass() override;

    // Adds GivenClass to the observers (once; identity). Nothing for nullptr or once
    // the object is being torn down.
    void RegisterForNotification(TVexlBaseClass* GivenClass);
    // Removes GivenClass from the observers. Nothing for nullptr or when not registered.
    void UnregisterForNotification(TVexlBaseClass* GivenClass);
    // Whether GivenClass is registered as an observer.
    bool IsObserver(const TVexlBaseClass* GivenClass) const;
    int ObserverCount() const { return static_cast<int>(FNotificationList.size()); }

    // Sets this object's defaults; does nothing in the base class.
    virtual void Reset() {}

    std::string Version() const { return VexlVersion; }

    // Called on an observer by the object it watches (Sender). Nothing in the base.
    virtual void ObservedFreed(TVexlBaseClass* Sender) {}
    virtual void ObservedChanged(TVexlBaseClass* Sender) {}

protected:
    // Each observer, in registration order, gets ObservedChanged(this).
    void NotifyObservers();
    // Each observer, in registration order, gets ObservedFreed(this); the list is then
    // gone, and this object stops observing others. Runs once; the destructor calls it.
    void TeardownInstance();

private:
    std::vector<TVexlBaseClass*> FNotificationList; // my observers
    std::vector<TVexlBaseClass*> FObserving;        // objects I am registered with
    bool FTornDown = false;
};

// ---------------------------------------------------------------------------
// IVexlComponent

class TVexlBaseComponent;

// How a component (or a visual control) is told about the components it watches.
// Implementers register with a TVexlBaseComponent; the registrations are remembered
// here and dropped when the implementer is destroyed, so a watched component never
// keeps a dangling pointer.
class IVexlComponent {
public:
    IVexlComponent() = default;
    IVexlComponent(const IVexlComponent&) = delete;
    IVexlComponent& operator=(const IVexlComponent&) = delete;
    virtual ~IVexlComponent();

    // Sender is going away: drop every reference to it.
    virtual void ObservedFreed(TComponent* Sender) = 0;
    // Sender changed.
    virtual void ObservedChanged(TComponent* Sender) = 0;
    virtual std::string Version() const = 0;

protected:
    // Unregisters from every component this object watches. Implementers may call it
    // early in their destructor so that no notice reaches a half-destroyed object.
    void StopObservingAll();

private:
    friend class TVexlBaseComponent;
    std::vector<TVexlBaseComponent*> FObservedComponents;
};

// ---------------------------------------------------------------------------
// TVexlBaseComponent

// The root of the library's components (calculator, formatter, store control, ...).
class TVexlBaseComponent : public TComponent, public IVexlComponent {
public:
    explicit TVexlBaseComponent(TComponent* AOwner = nullptr);
    ~TVexlBaseComponent() override;

    // Adds GivenComponent to the observers (once; identity). Nothing for nullptr or once
    // the component is being torn down.
    void RegisterForNotification(IVexlComponent* GivenComponent);
    // Removes GivenComponent. Nothing for nullptr or when not registered.
    void UnregisterForNotification(IVexlComponent* GivenComponent);
    bool IsObserver(const IVexlComponent* GivenComponent) const;
    int ObserverCount() const { return static_cast<int>(FNotificationList.size()); }

    virtual void Reset() {}

    std::string Version() const override { return VexlVersion; }

    void ObservedFreed(TComponent* Sender) override {}
    void ObservedChanged(TComponent* Sender) override {}

protected:
    // Each observer, in registration order, gets ObservedChanged(this).
    void NotifyObservers();
    // Each observer, in registration order, gets ObservedFreed(this); the list is then
    // gone, this component stops observing others, and the components linked by
    // FreeNotification get Notification(this, opRemove). Runs once; the destructor calls it.
    void TeardownInstance();

private:
    friend class IVexlComponent;
    std::vector<IVexlComponent*> FNotificationList;
    bool FTornDown = false;
};

// Points Link at Value and moves Observer's registration from the old component to the new
// one. False when Link already pointed at Value (nothing done).
template <class T>
bool RelinkObserved(T*& Link, T* Value, IVexlComponent* Observer) {
    if (Link == Value) return false;
    if (Link) Link->UnregisterForNotification(Observer);
    Link = Value;
    if (Link) Link->RegisterForNotification(Observer);
    return true;
}

// ---------------------------------------------------------------------------
// TVexlBaseSection

// A group of published settings owned by a component.
class TVexlBaseSection : public TPersistent {
public:
    TVexlBaseSection() = default;

    bool Active() const { return FActive; }
    // Stores a changed value and then calls OnChange; an unchanged value does nothing.
    virtual void SetActive(bool Value);

    // Whether every setting equals its default (true in the base class).
    virtual bool AllDefaults() const { return true; }
    // True calls Reset; false does nothing.
    virtual void SetAllDefaults(bool Value);

    // Sets the section's defaults; nothing in the base class.
    virtual void Reset() {}

    std::string Version() const { return VexlVersion; }

    TNotifyEvent OnChange;

protected:
    // Calls OnChange with this section as sender when it is set.
    void DoChange();

    bool FActive = true;
};

} // namespace vexl
