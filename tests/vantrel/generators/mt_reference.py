#!/usr/bin/env python3
"""Independent reference for the random stream tests.

Written from the stream's arithmetic alone (not from the C++ code), run by
hand; its output is pasted as constants into RandomGeneratorTest.cpp.
"""

M = 0xFFFFFFFF


class Stream:
    def __init__(self, seed):
        self.mt = [0] * 624
        self.mt[0] = seed & M
        for i in range(1, 624):
            p = self.mt[i - 1]
            self.mt[i] = (1812433253 * (p ^ (p >> 30)) + i) & M
        self.mti = 624

    def out(self):
        if self.mti >= 624:
            for k in range(624):
                y = (self.mt[k] & 0x80000000) | (self.mt[(k + 1) % 624] & 0x7FFFFFFF)
                self.mt[k] = self.mt[(k + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self.mti = 0
        y = self.mt[self.mti]
        self.mti += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        return y & M

    def next_int(self, mx):
        if mx == 0:
            return 0
        v = self.out() & 0x7FFFFFFF
        return v % abs(mx)  # C-style remainder of a non-negative value

    def next_double(self):
        low = self.out() & 0xFFFFFF
        return int(low / 16777216 * 1e9) / 1e9


def show(name, values):
    print(name + ":", ", ".join(repr(v) for v in values))


if __name__ == "__main__":
    show("seed 5489 first", [Stream(5489).out()])
    s = Stream(1)
    show("seed 1 outputs", [s.out() for _ in range(3)])
    s = Stream(1)
    show("seed 1 nextInt(10) x5", [s.next_int(10) for _ in range(5)])
    s = Stream(1)
    show("seed 1 nextDouble x3", ["%.9f" % s.next_double() for _ in range(3)])
    s = Stream(2147483647)
    show("seed 2147483647 outputs", [s.out() for _ in range(3)])
    s = Stream(-123456789)
    show("seed -123456789 outputs", [s.out() for _ in range(2)])
    s = Stream(42)
    show("seed 42 outputs 623..626 (0-based)", [s.out() for _ in range(627)][623:627])
    s = Stream(42)
    show("seed 42 nextInt(-7) x6", [s.next_int(-7) for _ in range(6)])
    show("nextDouble of low words 0xFFFFFF, 1",
         ["%.9f" % (int(0xFFFFFF / 16777216 * 1e9) / 1e9), "%.9f" % (int(1 / 16777216 * 1e9) / 1e9)])
    s = Stream(7)
    show("seed 7 mixed: nextInt(6), nextDouble, nextInt(0), nextInt(1000), nextDouble",
         [s.next_int(6), "%.9f" % s.next_double(), s.next_int(0), s.next_int(1000), "%.9f" % s.next_double()])
