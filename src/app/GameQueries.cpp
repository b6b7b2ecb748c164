#include "app/GameQueries.h"

GameQueries MakeGameQueries() { return {}; }
void StartAdService() {}
