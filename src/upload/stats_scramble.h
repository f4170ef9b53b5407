#pragma once

namespace upload {

// Scrambles a statistics message in place: every byte up to the terminating zero becomes the byte
// minus the next offset of the build's cycle (modulo 256), the cycle starting afresh at the first
// byte. Returns the text's length, which does not change. The server adds the offsets back.
int scrambleStatsText(char* text);

}  // namespace upload
