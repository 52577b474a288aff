#pragma once
// What the higher layers hand the lower ones (docs/architecture.md): the player's language for the
// translation table, the message queue for the rules' notices, the recipe book for contracts and
// achievements, the board for the achievements, the levels' basic types for the recipe table, the
// powers for the battle, and the effects, pictures, movements, sounds and battle screen view for
// items, the battle and the powers. Building the scene installs them first; a test that builds only
// part of the game installs them itself. Installing again changes nothing.
void InstallGameServices();
