#pragma once

namespace engine {
class Node;
}

namespace engine::sample {

// The sample's controls, added to `layer`: a strip of pictures in a scroll view (each one
// tappable), a menu with a music switch and a click button, and a volume slider; the switch
// and the slider work on the sample's looping music, and taps click.
void addSampleControls(Node* layer);

}  // namespace engine::sample
