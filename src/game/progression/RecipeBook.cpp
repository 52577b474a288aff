/*
 * Holds a borrowed pointer to a book, which Install swaps without deleting the old.
 */
#include "game/progression/RecipeBook.h"

namespace {
const RecipeBook* installedBook = nullptr;
}  // namespace

const RecipeBook* RecipeBook::Installed() { return installedBook; }

void RecipeBook::Install(const RecipeBook* book) { installedBook = book; }
