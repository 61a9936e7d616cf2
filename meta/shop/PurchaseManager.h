#pragma once
// The shop's purchase side. For now only what the start-up needs: the starter pack this
// run offers, chosen once by the loading page after the characters are known.
enum class Pack { None = 0, StarterPack1, StarterPack2, StarterPack3 };

class PurchaseManager {
 public:
  static PurchaseManager& Instance();

  // Once per start: the starter pack of this run.
  void Init();
  // Until the pack catalogue exists every start offers the first starter pack.
  Pack GenerateStarterPack() const;

  Pack CurrentStarterPack = Pack::None;
  bool IsInit = false;
};
