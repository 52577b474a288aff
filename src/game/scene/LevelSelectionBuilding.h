#pragma once
// Builds the two level-selection pages on the registry's objects for them: dungeons 1 to 3 on
// the first page, 4 and 5 on the second (the dungeons after them never unlock).
class NamesHolder;

void BuildLevelSelectionPages(NamesHolder& names);
