/*
 * Selects the idle motion of an item; monsters choose Breathing.
 */
#pragma once
#include <cstdint>

enum class ItemIdleAnimationType : int32_t { UpAndDown = 0, Breathing = 1, Null = 2 };
