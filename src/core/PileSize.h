#pragma once
// How tall the finish column is, from the hand score: the score itself up to 755, then a
// few fixed sizes for large amounts. At most kMaxBills bills are placed; the lowest stands
// in for the rest (it sits at the full size's depth).
class PileSize {
public:
    static constexpr int kMaxBills = 30;
    // `moneyHs` for a hand score truncated to a whole number.
    static int Of(int handScore);
    // How many pile bills a column of `size` places: none below 1.
    static int Bills(int size);
};
