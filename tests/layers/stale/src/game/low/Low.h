#pragma once
// Includes nothing above it any more, yet the list still names an upward include of it.
