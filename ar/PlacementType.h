#pragma once

// The kind of surface a placement put the television on. Only Vertical and Horizontal are ever
// applied; every value other than Vertical is treated like Horizontal.
enum class PlacementType {
    Vertical = 0,
    Horizontal = 1,
    Manual = 2,
};
