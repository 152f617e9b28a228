#include "Vexl.Classes.h"

#include <algorithm>

namespace vexl {

namespace {

template <typename T>
bool Contains(const std::vector<T*>& List, const T* Item) {
    return std::find(List.begin(), List.end(), Item) != List.end();
}

template <typename T>
bool RemoveItem(std::vector<T*>& List, const T* Item) {
    auto It = std::find(List.begin(), List.end(), Item);
    if (It == List.end()) return false;
    List.erase(It);
    return true;
}

template <typename T>
void AddUnique(std::vector<T*>& List, T* Item) {
    if (!Contains(List, Item)) List.push_back(Item);
}

} // namespace

// ---------------------------------------------------------------------------
// TComponent

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    SendFreeNotifications();
    DestroyComponents();
    DetachFromOwner(!FOwnerToldOfEnd);
}

void TComponent::SendFreeNotifications() {
    FComponentState |= csDestroying;
    // Each link is removed before its notice, so that a handler may change links freely.
    while (!FFreeNotifies.empty()) {
        TComponent* Other = FFreeNotifies.front();
        FFreeNotifies.erase(FFreeNotifies.begin());
        RemoveItem(Other->FFreeNotifies, this);
        if (Other == FOwner) FOwnerToldOfEnd = true;
        Other->Notification(this, opRemove);
    }
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) return nullptr;
    return FComponents[static_cast<size_t>(Index)];
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent || AComponent == this || AComponent->FOwner == this) return;
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this) return;
    AComponent->DetachFromOwner(true);
}

void TComponent::DetachFromOwner(bool NotifyOwner) {
    TComponent* OldOwner = FOwner;
    if (!OldOwner) return;
    RemoveItem(OldOwner->FComponents, this);
    FOwner = nullptr;
    if (NotifyOwner) OldOwner->Notification(this, opRemove);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* Child = FComponents.back();
        // The child leaves this list in its own destructor; take it out first anyway so
        // that the loop ends even if that changes.
        FComponents.pop_back();
        Child->FOwner = nullptr;
        Notification(Child, opRemove);
        delete Child;
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    AddUnique(FFreeNotifies, AComponent);
    AddUnique(AComponent->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    RemoveItem(FFreeNotifies, AComponent);
    RemoveItem(AComponent->FFreeNotifies, this);
}

void TComponent::Loading() {
    FComponentState |= csLoading;
}

void TComponent::Loaded() {
    FComponentState &= static_cast<TComponentState>(~csLoading);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {}

// ---------------------------------------------------------------------------
// TVexlBaseClass

TVexlBaseClass::TVexlBaseClass() = default;

TVexlBaseClass::~TVexlBaseClass() {
    TeardownInstance();
}

void TVexlBaseClass::RegisterForNotification(TVexlBaseClass* GivenClass) {
    if (!GivenClass || FTornDown || Contains(FNotificationList, GivenClass)) return;
    FNotificationList.push_back(GivenClass);
    AddUnique(GivenClass->FObserving, this);
}

void TVexlBaseClass::UnregisterForNotification(TVexlBaseClass* GivenClass) {
    if (!GivenClass) return;
    if (RemoveItem(FNotificationList, GivenClass)) RemoveItem(GivenClass->FObserving, this);
}

bool TVexlBaseClass::IsObserver(const TVexlBaseClass* GivenClass) const {
    return GivenClass && Contains(FNotificationList, GivenClass);
}

void TVexlBaseClass::NotifyObservers() {
    if (FNotificationList.empty()) return;
    // Walk a copy: a handler may register or unregister observers (or destroy one,
    // which unregisters it). Only observers still registered are told.
    const std::vector<TVexlBaseClass*> Snapshot = FNotificationList;
    for (TVexlBaseClass* Observer : Snapshot)
        if (Contains(FNotificationList, Observer)) Observer->ObservedChanged(this);
}

void TVexlBaseClass::TeardownInstance() {
    if (FTornDown) return;
    FTornDown = true;
    while (!FNotificationList.empty()) {
        TVexlBaseClass* Observer = FNotificationList.front();
        FNotificationList.erase(FNotificationList.begin());
        RemoveItem(Observer->FObserving, this);
        Observer->ObservedFreed(this);
    }
    while (!FObserving.empty()) {
        TVexlBaseClass* Observed = FObserving.back();
        FObserving.pop_back();
        RemoveItem(Observed->FNotificationList, this);
    }
}

// ---------------------------------------------------------------------------
// IVexlComponent

IVexlComponent::~IVexlComponent() {
    StopObservingAll();
}

void IVexlComponent::StopObservingAll() {
    while (!FObservedComponents.empty()) {
        TVexlBaseComponent* Observed = FObservedComponents.back();
        FObservedComponents.pop_back();
        RemoveItem(Observed->FNotificationList, static_cast<IVexlComponent*>(this));
    }
}

// ---------------------------------------------------------------------------
// TVexlBaseComponent

TVexlBaseComponent::TVexlBaseComponent(TComponent* AOwner) : TComponent(AOwner) {}

TVexlBaseComponent::~TVexlBaseComponent() {
    TeardownInstance();
}

void TVexlBaseComponent::RegisterForNotification(IVexlComponent* GivenComponent) {
    if (!GivenComponent || FTornDown || Contains(FNotificationList, GivenComponent)) return;
    FNotificationList.push_back(GivenComponent);
    AddUnique(GivenComponent->FObservedComponents, this);
}

void TVexlBaseComponent::UnregisterForNotification(IVexlComponent* GivenComponent) {
    if (!GivenComponent) return;
    if (RemoveItem(FNotificationList, GivenComponent))
        RemoveItem(GivenComponent->FObservedComponents, this);
}

bool TVexlBaseComponent::IsObserver(const IVexlComponent* GivenComponent) const {
    return GivenComponent && Contains(FNotificationList, GivenComponent);
}

void TVexlBaseComponent::NotifyObservers() {
    if (FNotificationList.empty()) return;
    const std::vector<IVexlComponent*> Snapshot = FNotificationList;
    for (IVexlComponent* Observer : Snapshot)
        if (Contains(FNotificationList, Observer)) Observer->ObservedChanged(this);
}

void TVexlBaseComponent::TeardownInstance() {
    if (FTornDown) return;
    FTornDown = true;
    while (!FNotificationList.empty()) {
        IVexlComponent* Observer = FNotificationList.front();
        FNotificationList.erase(FNotificationList.begin());
        RemoveItem(Observer->FObservedComponents, this);
        Observer->ObservedFreed(this);
    }
    StopObservingAll();
    SendFreeNotifications();
}

// ---------------------------------------------------------------------------
// TVexlBaseSection

void TVexlBaseSection::SetActive(bool Value) {
    if (FActive == Value) return;
    FActive = Value;
    DoChange();
}

void TVexlBaseSection::SetAllDefaults(bool Value) {
    if (Value) Reset();
}

void TVexlBaseSection::DoChange() {
    if (OnChange) OnChange(this);
}

} // namespace vexl
