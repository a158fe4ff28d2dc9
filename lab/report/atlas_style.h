#pragma once

// How an atlas draws a table's selections: every one as a point (ten items), every one in
// density-shaded cells (11 to 16 items), or, beyond 16 items, as points only the most visited
// ones, which visits.csv lists.
enum class EAtlasStyle { Points, Dense, MostVisited };
