#include "plane_fixture.h"
