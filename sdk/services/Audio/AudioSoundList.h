/*
 * Declares the record that holds the clip references of the game's sounds, together with a
 * reference to an audio mixer. The struct is plain data: ZR_FIELDS names its members for the
 * reflection header, and the nested leaderboard block names its own in the same way. The sound
 * service's delegate hands the catalogue out as a shared pointer to const, so code that gets it
 * there reads it and does not change it.
 */
#pragma once
// The game's sound catalogue: a settings asset of clip references and the mixer they play through,
// loaded like any record ("Audio/AudioSoundList"). Members are named as the game reads them.

#include <vector>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"
#include "sdk/services/Audio/AudioClipReference.h"

namespace ZRAudio {

// A new sound needs two edits: the member and its name in ZR_FIELDS below. At present both lists
// hold the same names in the same order, which makes a forgotten entry easy to spot.
struct AudioSoundList {
    // The block has its own ZR_FIELDS, and the outer list names only leaderboard. A clip added
    // here therefore goes into this inner list and not the outer one.
    struct LeaderboardBlock {
        AudioClipReference gatchaSpin;
        AudioClipReference gatchaStopped;
        AudioClipReference tapToContinue;
        ZR_FIELDS(gatchaSpin, gatchaStopped, tapToContinue)
    };

    AudioClipReference purchase;
    AudioClipReference changeParts;
    AudioClipReference switchTabs;
    AudioClipReference correctChoice;
    AudioClipReference incorrectChoice;
    AudioClipReference neutralChoice;
    AudioClipReference collectMoney;
    AudioClipReference unlockNewAction;
    AudioClipReference multiplyEarnings;
    AudioClipReference scanStarted;
    AudioClipReference scanComplete;
    AudioClipReference normalDriving3;
    AudioClipReference pullOver1;
    AudioClipReference pullOver2;
    AudioClipReference pullOver3;
    AudioClipReference letGo;
    AudioClipReference collision1;
    AudioClipReference collision2;
    AudioClipReference collision3;
    AudioClipReference carSirens;
    AudioClipReference bankRobberCar;
    AudioClipReference bankRobberRadio;
    // Distinct from Helicopter further down. The two names differ only in the case of the first
    // letter, so code that looks fields up by name must respect case to keep them apart.
    AudioClipReference helicopter;
    AudioClipReference arrest;
    AudioClipReference fine;
    AudioClipReference acceptBribe;
    AudioClipReference leaveInterrogation;
    AudioClipReference carIdle;
    AudioClipReference markerLoop;
    AudioClipReference ReticuleTick;
    AudioClipReference Helicopter;
    // This list and CarSpinout hold any number of clips and start empty, so a caller must check
    // the size before it picks an element.
    std::vector<AudioClipReference> CarCrash;
    std::vector<AudioClipReference> CarSpinout;
    AudioClipReference coins;
    AudioClipReference mapOpen;
    AudioClipReference policeRadio;
    AudioClipReference zoneUnlock;
    AudioClipReference correctChoiceStory;
    AudioClipReference incorrectChoiceStory;
    AudioClipReference dayComplete;
    AudioClipReference randomShopCycle;
    LeaderboardBlock leaderboard;
    // The one member that is not a clip. The sound service's delegate supplies a mixer through a
    // getter of its own, apart from this reference.
    engine::ResourceRef<engine::AudioMixer> audioMixer;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;

    ZR_FIELDS(purchase, changeParts, switchTabs, correctChoice, incorrectChoice, neutralChoice, collectMoney,
              unlockNewAction, multiplyEarnings, scanStarted, scanComplete, normalDriving3, pullOver1, pullOver2,
              pullOver3, letGo, collision1, collision2, collision3, carSirens, bankRobberCar, bankRobberRadio,
              helicopter, arrest, fine, acceptBribe, leaveInterrogation, carIdle, markerLoop, ReticuleTick, Helicopter,
              CarCrash, CarSpinout, coins, mapOpen, policeRadio, zoneUnlock, correctChoiceStory, incorrectChoiceStory,
              dayComplete, randomShopCycle, leaderboard, audioMixer, ButtonPositive, ButtonNegative, AutoButton,
              CoinWidgetTallyUp, CoinWidgetTallyDown, MusicMain, MusicMenu, UpgradeButton, Talk, NewRecord,
              PrizeBoxCoins, PrizeBoxTopReward, PrizeBoxKeyUnlocked, ProgressRewardTargetHit)
};

}  // namespace ZRAudio
