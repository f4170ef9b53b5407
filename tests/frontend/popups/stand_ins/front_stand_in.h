#pragma once

// Tags of the layers in the stand-in main menu, upgrade and level selection scenes.
constexpr int kStandInMainMenuTag = 1000;
constexpr int kStandInUpgradeTag = 1001;
constexpr int kStandInLevelSelectTag = 1002;
