/*
 * Declares the lookups for the localized texts, nested so that call sites spell out the group a
 * text belongs to. Members without arguments are only declared here. Members with arguments are
 * templates with their bodies in place, and they all go through the private FormatText, which
 * wraps the values and hands them with the key to TextCatalogue::Format. The class itself holds no
 * data. InfoTexts stands apart from the rest: it returns an array object whose class is completed
 * after Texts.
 */
#pragma once
// The localized texts that code shows, one member per key of Keys, named by the
// key's segments ("buttons_endGame_WatchVideo" is Texts::Buttons::EndGame::WatchVideo()).
// Each call looks the text up again in the current language; members with
// arguments fill the placeholders {0} and {1}.
#include <string>

#include "text/catalogue/Keys.h"
#include "text/catalogue/TextCatalogue.h"
#include "text/localization/TextArray.h"

// Everything here is static, so no object of Texts or of its nested groups is needed. The groups
// are members of Texts and may therefore call its private FormatText by its bare name. Function
// bodies are compiled as if the class were complete, which is why FormatText can stand at the end.
class Texts {
 public:
  static std::string ApplicationName();
  // The argument keeps its own type until FormatText converts it, so numbers and strings need no
  // conversion at the call. Attempt(3) passes Keys::attempt with a one-element list, and 3 takes
  // the place of {0}. A type that FormatArg does not accept is a compile error, not a run-time
  // failure.
  template <typename A>
  static std::string Attempt(const A& a) {
    return FormatText(Keys::attempt, a);
  }
  template <typename A>
  static std::string Collect(const A& a) {
    return FormatText(Keys::collect, a);
  }
  // The order of the arguments is the order of the placeholders: FailedTimes(2, 5) puts 2 in {0}
  // and 5 in {1}. Both types are free, so swapped arguments compile without a warning and only
  // show in the text.
  template <typename A, typename B>
  static std::string FailedTimes(const A& a, const B& b) {
    return FormatText(Keys::FailedTimes, a, b);
  }
  static std::string NotificationMessage();
  class Bonus {
   public:
    template <typename A>
    static std::string Booster(const A& a) {
      return FormatText(Keys::bonus_Booster, a);
    }
  };
  // Names in here hide equal names further out. Inside Buttons, Cinema, Share and Shop mean these
  // functions, while the classes of the same names must be written Texts::Cinema, Texts::Share and
  // Texts::Shop.
  class Buttons {
   public:
    static std::string AvailabeChest();
    static std::string Back();
    static std::string Buy();
    static std::string Cancel();
    static std::string Cinema();
    static std::string Close();
    static std::string ContactUs();
    static std::string Continue();
    static std::string Double();
    static std::string Duplicate();
    static std::string Free();
    static std::string FreeChest();
    static std::string JoinUs();
    static std::string Leaderboard();
    static std::string Missions();
    static std::string No();
    static std::string Ok();
    static std::string Play();
    static std::string PrivacyPolicy();
    static std::string RestorePurchase();
    static std::string Select();
    static std::string Share();
    static std::string Shop();
    // Only the texts with a placeholder are templates; the plain labels around it take nothing.
    template <typename A>
    static std::string SkipTime(const A& a) {
      return FormatText(Keys::buttons_skipTime, a);
    }
    static std::string Start();
    static std::string StarterPack();
    static std::string Subscribe();
    static std::string TermsOfService();
    static std::string Unlock();
    static std::string UnlockCharacters();
    // Takes no arguments, unlike Messages::UnlockLevel, which fills two placeholders from another
    // key.
    static std::string UnlockLevel();
    static std::string Upgrade();
    static std::string Vip();
    // As a and b are passed on unchanged, the caller must give them in the order the text numbers
    // them, {0} first.
    template <typename A, typename B>
    static std::string WatchToUnlock(const A& a, const B& b) {
      return FormatText(Keys::buttons_watchToUnlock, a, b);
    }
    static std::string Yes();
    // The nesting follows a third key segment. FormatText is still found from here, because name
    // lookup goes outwards from EndGame through Buttons to Texts.
    class EndGame {
     public:
      template <typename A>
      static std::string BeRestored(const A& a) {
        return FormatText(Keys::buttons_endGame_beRestored, a);
      }
      template <typename A>
      static std::string OrSpendCoins(const A& a) {
        return FormatText(Keys::buttons_endGame_orSpendCoins, a);
      }
      template <typename A>
      static std::string RestoreForCoins(const A& a) {
        return FormatText(Keys::buttons_endGame_restoreForCoins, a);
      }
      static std::string WatchVideo();
    };
  };
  // The outcome texts differ in shape: OnGotBooster and OnGotCoins need a value, OnGotCharacter
  // does not.
  class ChestRoulette {
   public:
    static std::string ChestTitle();
    template <typename A>
    static std::string OnGotBooster(const A& a) {
      return FormatText(Keys::chestRoulette_OnGotBooster, a);
    }
    static std::string OnGotCharacter();
    template <typename A>
    static std::string OnGotCoins(const A& a) {
      return FormatText(Keys::chestRoulette_OnGotCoins, a);
    }
    static std::string RotateButton();
    static std::string RotateMore();
  };
  class Cinema {
   public:
    static std::string Header();
    static std::string InterestedFilms();
    static std::string NeedChooseReward();
    static std::string SelectAnAward();
    // This group's constants begin with a capital, Cinema_through, where buttons_ and daily_ begin
    // small. Identifiers are case-sensitive, so the constant must be written just as Keys declares
    // it.
    template <typename A>
    static std::string Through(const A& a) {
      return FormatText(Keys::Cinema_through, a);
    }
    template <typename A>
    static std::string TimeBefore(const A& a) {
      return FormatText(Keys::Cinema_timeBefore, a);
    }
    static std::string TryLater();
    static std::string WatchFree();
    static std::string Wath();
  };
  // The constants mix cases after the prefix, as in daily_CoinsCount and daily_nextAward, yet the
  // members uniformly start with a capital. Quests is the one text here without a value.
  class Daily {
   public:
    template <typename A>
    static std::string CoinsCount(const A& a) {
      return FormatText(Keys::daily_CoinsCount, a);
    }
    template <typename A>
    static std::string GravityReverse(const A& a) {
      return FormatText(Keys::daily_GravityReverse, a);
    }
    template <typename A>
    static std::string JetPackFly(const A& a) {
      return FormatText(Keys::daily_JetPackFly, a);
    }
    template <typename A>
    static std::string Jumps(const A& a) {
      return FormatText(Keys::daily_Jumps, a);
    }
    template <typename A>
    static std::string LevelsComplete(const A& a) {
      return FormatText(Keys::daily_LevelsComplete, a);
    }
    template <typename A>
    static std::string LongJumps(const A& a) {
      return FormatText(Keys::daily_LongJumps, a);
    }
    template <typename A>
    static std::string NextAward(const A& a) {
      return FormatText(Keys::daily_nextAward, a);
    }
    static std::string Quests();
    template <typename A>
    static std::string StarsCount(const A& a) {
      return FormatText(Keys::daily_StarsCount, a);
    }
  };
  class DailyBonus {
   public:
    static std::string Claim();
    static std::string Claimed();
    // C++ does not let a member function carry the name of its class, so plain DailyBonus could
    // not be used for this one.
    static std::string DailyBonusText();
    template <typename A>
    static std::string Day(const A& a) {
      return FormatText(Keys::dailyBonus_Day, a);
    }
    static std::string DoubleButton();
    // Needs a value, whereas Buttons::Duplicate is a plain label with a key of its own.
    template <typename A>
    static std::string Duplicate(const A& a) {
      return FormatText(Keys::dailyBonus_Duplicate, a);
    }
    static std::string GetBiggerReward();
    static std::string NextDay();
    static std::string Today();
    static std::string WatchVideo();
    template <typename A>
    static std::string WinText(const A& a) {
      return FormatText(Keys::dailyBonus_winText, a);
    }
  };
  class Indicator {
   public:
    // With a text such as "{0}/{1}", Heroes(3, 12) reads "3/12"; the first argument is the part
    // before the slash only because the text puts {0} there.
    template <typename A, typename B>
    static std::string Heroes(const A& a, const B& b) {
      return FormatText(Keys::indicator_heroes, a, b);
    }
  };
  // The numbered members are separate texts under separate keys, not pages of one text. A new
  // number needs its own key and its own member.
  class Info {
   public:
    static std::string CharacterSelect();
    static std::string CharacterSelect1();
    static std::string CharacterSelect2();
    static std::string GamePlusFinished();
    static std::string GamePlusFinished2();
    static std::string GamePlusFinished3();
    static std::string Leaderboard1();
    static std::string Leaderboard2();
    static std::string Message1();
    static std::string Message2();
    static std::string Message3();
  };
  // Holds the text numbered 1 of the GamePlusFinished group, while the unnumbered one and numbers
  // 2 and 3 are in Info. Code that shows them in sequence has to draw on both classes.
  class Into {
   public:
    static std::string GamePlusFinished1();
  };
  class LimitedTimeOffer {
   public:
    static std::string Description();
    static std::string Label();
    static std::string X2Coins();
  };
  class Messages {
   public:
    static std::string AdditionalLive();
    static std::string BackToMenu();
    static std::string BackToNormalMode();
    static std::string BeHarder();
    template <typename A>
    static std::string BuyUnlockAllLevels(const A& a) {
      return FormatText(Keys::messages_buyUnlockAllLevels, a);
    }
    template <typename A>
    static std::string CollectCoins(const A& a) {
      return FormatText(Keys::messages_collectCoins, a);
    }
    static std::string CollectStars();
    static std::string ComingSoon();
    static std::string Congratulations();
    static std::string CreditsTitle();
    static std::string DoubleReward();
    static std::string EarnCoinsByVideo();
    static std::string EmptyLeaderboard();
    static std::string FailedLoadLeaderboard();
    static std::string Finished();
    static std::string LeaderboardIntro();
    // Fills a level value into the text; LevelLabel is the separate text that takes no value.
    template <typename A>
    static std::string Level(const A& a) {
      return FormatText(Keys::messages_level, a);
    }
    static std::string LevelComplete();
    // Has its own key and a placeholder, so it cannot be exchanged for LevelComplete, which takes
    // nothing.
    template <typename A>
    static std::string LevelCompletePlus(const A& a) {
      return FormatText(Keys::messages_levelCompletePlus, a);
    }
    template <typename A>
    static std::string LevelFailedPlus(const A& a) {
      return FormatText(Keys::messages_levelFailedPlus, a);
    }
    static std::string LevelLabel();
    static std::string Loading();
    static std::string LostProgress();
    static std::string New();
    static std::string NewRecord();
    static std::string NoAds();
    static std::string NoThanks();
    static std::string Oops();
    static std::string Pause();
    static std::string PurchaseComplete();
    static std::string PurchasesRestored();
    static std::string Recieved();
    static std::string RestoreFromLastCheckpoint();
    static std::string RestoreLives();
    static std::string RestoringPurchases();
    static std::string RewardCongrats();
    static std::string SaveProgress();
    template <typename A>
    static std::string Score(const A& a) {
      return FormatText(Keys::messages_score, a);
    }
    static std::string ScoreInfo();
    static std::string SelectAvailableCharacter();
    static std::string SkipQuest();
    static std::string StarsLabel();
    template <typename A>
    static std::string SubscribeInstagram(const A& a) {
      return FormatText(Keys::messages_subscribeInstagram, a);
    }
    static std::string TapToStart();
    static std::string Thanks();
    static std::string UnlockedNewCharacter();
    // Two values go in here, {0} from a and {1} from b. The button text of the same name takes
    // none.
    template <typename A, typename B>
    static std::string UnlockLevel(const A& a, const B& b) {
      return FormatText(Keys::messages_UnlockLevel, a, b);
    }
    static std::string UpgradeTutorial();
    static std::string UpgradeTutorialIntro();
    static std::string UseHeadphones();
    static std::string VideoNotAvailable();
    static std::string WantToQuit();
    template <typename A>
    static std::string YouGotCoins(const A& a) {
      return FormatText(Keys::messages_youGotCoins, a);
    }
  };
  class OfflineReward {
   public:
    static std::string Title();
  };
  class Reward {
   public:
    // Within Reward this function hides the class Texts::Share.
    template <typename A>
    static std::string Share(const A& a) {
      return FormatText(Keys::reward_share, a);
    }
    static std::string Text();
  };
  class Settings {
   public:
    static std::string Title();
  };
  class Share {
   public:
    // A function, not the group of that name: from inside Share, the group is reached as
    // Texts::Messages.
    template <typename A>
    static std::string Messages(const A& a) {
      return FormatText(Keys::share_messages, a);
    }
  };
  class Shop {
   public:
    // Messages::NoAds is a different text, without a placeholder.
    template <typename A>
    static std::string NoAds(const A& a) {
      return FormatText(Keys::shop_noAds, a);
    }
    template <typename A>
    static std::string UnlockUnits(const A& a) {
      return FormatText(Keys::shop_unlockUnits, a);
    }
  };
  class Story {
   public:
    static std::string MessageFifth();
    static std::string MessageFour();
    static std::string MessageOne();
    static std::string MessageSix();
    static std::string MessageThree();
    static std::string MessageTwo();
  };
  class Subscription {
   public:
    static std::string AllCharacters();
    static std::string DoubleCoins();
    static std::string Header();
    template <typename A>
    static std::string Info(const A& a) {
      return FormatText(Keys::subscription_info, a);
    }
    // Both values reach the text in the order given, so Price(x, y) and Price(y, x) both compile
    // but read differently.
    template <typename A, typename B>
    static std::string Price(const A& a, const B& b) {
      return FormatText(Keys::subscription_price, a, b);
    }
    static std::string RemoveAds();
    static std::string Restore();
  };
  // Has no texts of its own and exists only as the outer segment for TapMessage.
  class Tutorial {
   public:
    class TapMessage {
     public:
      static std::string Hold();
      static std::string Tap();
    };
  };
  class UnlockCharacter {
   public:
    static std::string CharacterChange();
    static std::string CharacterLocked();
    static std::string Chest();
    // Hides the class Texts::DailyBonus inside this group, so that class needs its qualified name
    // here.
    static std::string DailyBonus();
    template <typename A>
    static std::string FinishLevel(const A& a) {
      return FormatText(Keys::unlockCharacter_finishLevel, a);
    }
    static std::string Vip();
  };

  // Declared by name only, which is enough for InfoTexts to return a reference. Code that calls
  // anything on the result needs the full definition after Texts.
  class InfoTextsArray;
  // The info texts in random order; made on first use.
  static InfoTextsArray& InfoTexts();

 private:
  // Wraps each value in a FormatArg and passes them as one braced list, which keeps their order:
  // FormatText(key, 2, 5) gives the list 2, 5 for {0}, {1}. The wrappers are temporaries that live
  // until the call ends, so nothing may hold on to them afterwards.
  template <typename... A>
  static std::string FormatText(const char* key, const A&... args) {
    return Tarnwick::Localization::TextCatalogue::Format(key, {Tarnwick::Localization::FormatArg(args)...});
  }
};

// Still a nested class of Texts although it is defined outside the body. Single texts come back as
// strings the caller owns, while Array returns a reference and copies nothing. RandomNext is not
// const, so it needs the non-const reference that InfoTexts returns.
class Texts::InfoTextsArray : public Tarnwick::Localization::TextArray {
 public:
  const std::vector<std::string>& Array() const override;
  // The text of the i-th key in the current language.
  std::string operator[](int i) const;
  // The text of the next key in random order.
  std::string RandomNext();
};
