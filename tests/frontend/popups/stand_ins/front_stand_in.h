#pragma once

// Tags of the layers in the stand-in main menu and upgrade scenes.
constexpr int kStandInMainMenuTag = 1000;
constexpr int kStandInUpgradeTag = 1001;
