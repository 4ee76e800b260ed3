// The desktop host's process entry.
#include "coque.h"

int main() { ambrelune::hote::lancer_la_coque(); }
