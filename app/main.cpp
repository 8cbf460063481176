#include "engine/core/Log.h"

int main() { return 0; }
