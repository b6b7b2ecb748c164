#include "core/GameComponents.h"
#include "furniture/BRGlassDoor.h"
#include "furniture/ClosetopencloseDoor.h"
#include "furniture/Drawer_Pull_Zopp.h"
#include "furniture/OvenFlip.h"
#include "furniture/PlayerMovement.h"
#include "furniture/Quitgame.h"
#include "furniture/TableFlipL.h"
#include "furniture/TableFlipR.h"
#include "furniture/opencloseWindowApt.h"
#include "platform/scenefile/ComponentRegistry.h"

void RegisterFurnitureComponents(ComponentRegistry& r) {
    TableFlipL::Register(r);
    TableFlipR::Register(r);
    ClosetopencloseDoor::Register(r);
    OvenFlip::Register(r);
    BRGlassDoor::Register(r);
    opencloseWindowApt::Register(r);
    Drawer_Pull_Zopp::Register(r);
    PlayerMovement::Register(r);
    Quitgame::Register(r);
}
