#pragma once

// What the stand-ins of stand_ins.cpp let a test see.
namespace stand_ins {
extern int itemSounds;
}
