// House front: a two-storey house seen from the lane, with sunshades over grilled windows, a
// balcony, a flat roof with a parapet, a boundary wall with a steel gate, a coconut palm and a
// mango tree.
// Surfaces: 1 front wall, 2 side wall, 3 boundary wall, 4 gate, 5 window frames and grilles,
// 6 sunshades, parapet and bands.
#include "common.inc"

camera {
  location <-4.6, 1.7, -1.2>
  look_at <-0.6, 3.6, 8>
  right x * 3 / 4
  up y
  angle 66
}

Daylight(vnormalize(<-0.7, 1.1, -0.9>), 3.0)

#declare HX0 = -4.2; #declare HX1 = 4.2; #declare HZ = 8; #declare HD = 8; #declare F = 3.2;
#declare T_Grass = texture {
  #if (ID) Black #else
  pigment { granite color_map { [0 rgb <0.12, 0.22, 0.05>] [1 rgb <0.25, 0.38, 0.1>] } scale 0.1 }
  normal { bumps 0.8 scale 0.02 } finish { ambient 0 diffuse 0.8 }
  #end
}
#declare T_Asphalt = texture {
  #if (ID) Black #else
  pigment { granite color_map { [0 rgb 0.08] [1 rgb 0.18] } scale 0.05 } normal { granite 0.3 scale 0.02 } finish { ambient 0 diffuse 0.8 }
  #end
}
#declare T_Frond = texture { #if (ID) Black #else pigment { rgb <0.12, 0.3, 0.06> } normal { bumps 0.5 scale 0.05 } finish { ambient 0 diffuse 0.8 specular 0.2 } #end }
#declare T_Trunk = texture { #if (ID) Black #else pigment { gradient y color_map { [0 rgb <0.32, 0.26, 0.2>] [0.8 rgb <0.4, 0.34, 0.26>] [1 rgb <0.25, 0.2, 0.15>] } scale 0.25 } normal { gradient y 0.6 scale 0.25 } finish { ambient 0 diffuse 0.8 } #end }

// The windows of the front: ground floor and first floor.
#declare Windows = array[5] { <-3.3, -1.7, 0.9>, <1.7, 3.3, 0.9>, <-3.3, -1.7, F + 0.9>, <1.7, 3.3, F + 0.9>, <-0.9, 0.9, F + 0.9> }

// Front wall with the door and window openings.
difference {
  box { <HX0, 0, HZ>, <HX1, 2 * F + 0.3, HZ + HD> }
  #local I = 0;
  #while (I < 5)
    object { WindowHole(Windows[I].x, Windows[I].y, Windows[I].z, Windows[I].z + 1.3) translate z * HZ }
    #local I = I + 1;
  #end
  box { <-0.6, 0.3, HZ - 1>, <0.6, 2.4, HZ + 0.3> }
  box { <HX0 - 1, 0, HZ + 0.3>, <HX1 + 1, 2 * F + 0.3, HZ + HD - 0.3> }
  Paint(1)
}
// Side wall (the left end, seen at an angle).
box { <HX0 - 0.01, 0, HZ + 0.01>, <HX0 + 0.2, 2 * F + 0.3, HZ + HD> Paint(2) }
// Dark rooms behind the windows and the door.
box { <HX0 + 0.3, 0, HZ + 2.5>, <HX1 - 0.3, 2 * F, HZ + 2.6> Plain(<0.2, 0.18, 0.16>, 0) }
box { <HX0 + 0.3, F, HZ + 0.3>, <HX1 - 0.3, F + 0.15, HZ + 2.6> Plain(<0.3, 0.28, 0.25>, 0) }
// Windows, their frames and grilles.
union {
  #local I = 0;
  #while (I < 5)
    object { Window(Windows[I].x, Windows[I].y, Windows[I].z, Windows[I].z + 1.3, 0.25) translate z * HZ }
    #local I = I + 1;
  #end
  PaintSmooth(5)
}
#local I = 0;
#while (I < 5)
  object { WindowGlass(Windows[I].x, Windows[I].y, Windows[I].z, Windows[I].z + 1.3, 0.25) translate z * HZ }
  #local I = I + 1;
#end
// Sunshades over the windows, the floor band, the parapet coping and the plinth.
union {
  #local I = 0;
  #while (I < 5)
    box { <Windows[I].x - 0.25, Windows[I].z + 1.45, HZ - 0.55>, <Windows[I].y + 0.25, Windows[I].z + 1.53, HZ> }
    #local I = I + 1;
  #end
  box { <HX0 - 0.06, F - 0.05, HZ - 0.06>, <HX1 + 0.06, F + 0.12, HZ + HD> }
  box { <HX0 - 0.08, 2 * F + 0.3, HZ - 0.08>, <HX1 + 0.08, 2 * F + 1.15, HZ + HD> }
  box { <HX0 - 0.1, 2 * F + 1.15, HZ - 0.1>, <HX1 + 0.1, 2 * F + 1.22, HZ + HD> }
  box { <HX0 - 0.04, 0, HZ - 0.04>, <HX1 + 0.04, 0.3, HZ + HD> }
  box { <-1.0, 2.4, HZ - 1.0>, <1.0, 2.5, HZ> }
  Paint(6)
}
// The front door under a porch slab, and steps.
object { Door(-0.6, 0.6, 2.1) Wood(<0.35, 0.16, 0.06>, <0.2, 0.09, 0.04>) translate <0, 0.3, HZ + 0.25> }
box { <-1.0, 0, HZ - 0.9>, <1.0, 0.15, HZ> texture { T_Terrazzo } }
box { <-0.8, 0.15, HZ - 0.6>, <0.8, 0.3, HZ> texture { T_Terrazzo } }
// First-floor balcony railing over the porch.
union {
  #local X = -0.95;
  #while (X <= 0.95)
    box { <X - 0.01, 2.5, HZ - 0.97>, <X + 0.01, 3.35, HZ - 0.95> }
    #local X = X + 0.12;
  #end
  box { <-1.0, 3.33, HZ - 1.0>, <1.0, 3.38, HZ - 0.92> }
  box { <-1.0, 2.5, HZ - 1.0>, <-0.98, 3.38, HZ> }
  box { <0.98, 2.5, HZ - 1.0>, <1.0, 3.38, HZ> }
  texture { T_Steel }
}
PottedPlant(<0.7, 2.5, HZ - 0.35>, 0.5, 31)

// Boundary wall with a coping and piers, the gate between.
#declare BZ = 3.6;
union {
  box { <-9, 0, BZ>, <-1.4, 1.2, BZ + 0.2> }
  box { <1.4, 0, BZ>, <9, 1.2, BZ + 0.2> }
  box { <-9, 0, BZ>, <-8.8, 1.2, HZ + HD> }
  box { <-1.65, 0, BZ - 0.05>, <-1.35, 1.45, BZ + 0.25> }
  box { <1.35, 0, BZ - 0.05>, <1.65, 1.45, BZ + 0.25> }
  box { <-9, 1.2, BZ - 0.03>, <-1.4, 1.27, BZ + 0.23> }
  box { <1.4, 1.2, BZ - 0.03>, <9, 1.27, BZ + 0.23> }
  Paint(3)
}
union {
  #local L = 0;
  #while (L < 2)
    #local A = select(L - 0.5, -1.35, 0.02);
    #local B = select(L - 0.5, -0.02, 1.35);
    box { <A, 0.08, BZ + 0.08>, <B, 0.14, BZ + 0.12> }
    box { <A, 0.7, BZ + 0.08>, <B, 0.76, BZ + 0.12> }
    box { <A, 1.36, BZ + 0.08>, <B, 1.42, BZ + 0.12> }
    box { <A, 0.08, BZ + 0.08>, <A + 0.05, 1.42, BZ + 0.12> }
    box { <B - 0.05, 0.08, BZ + 0.08>, <B, 1.42, BZ + 0.12> }
    #local X = A + 0.14;
    #while (X < B - 0.08)
      box { <X - 0.012, 0.14, BZ + 0.09>, <X + 0.012, 1.36, BZ + 0.11> }
      #local X = X + 0.12;
    #end
    box { <A + 0.06, 0.14, BZ + 0.095>, <B - 0.06, 0.7, BZ + 0.105> }
    #local L = L + 1;
  #end
  PaintSmooth(4)
}

// Ground: the lane, a grass yard inside, a path to the door.
box { <-30, -0.05, -20>, <30, 0, BZ - 1.2> texture { T_Asphalt } }
box { <-30, -0.04, BZ - 1.2>, <30, 0.01, BZ> texture { T_Concrete } }
box { <-8.8, -0.05, BZ + 0.2>, <9, 0.02, HZ + HD> texture { T_Grass } }
box { <-1.2, -0.05, BZ + 0.2>, <1.2, 0.03, HZ - 0.9> texture { T_Terrazzo } }
// A coconut palm and a mango tree, and a neighbour.
union {
  #local I = 0;
  #while (I < 24)
    cylinder { <sin(I * 0.13) * 0.3, I * 0.4, 0>, <sin((I + 1) * 0.13) * 0.3, (I + 1) * 0.4, 0>, 0.16 - I * 0.003 texture { T_Trunk } }
    #local I = I + 1;
  #end
  // Fronds: an arching midrib with narrow leaflets along both sides.
  #local S = seed(43);
  #local I = 0;
  #while (I < 13)
    #local A = I * 27.7 + rand(S) * 10;
    #local Lift = 0.25 - rand(S) * 0.2;
    #local J = 0;
    #while (J < 12)
      #local P0 = vrotate(<0.3 * J, -0.035 * J * J + Lift * J, 0>, <0, A, 0>) + <0.3 * sin(24 * 0.13), 9.6, 0>;
      #local P1 = vrotate(<0.3 * (J + 1), -0.035 * (J + 1) * (J + 1) + Lift * (J + 1), 0>, <0, A, 0>) + <0.3 * sin(24 * 0.13), 9.6, 0>;
      cylinder { P0, P1, 0.025 - J * 0.0018 texture { T_Frond } }
      #local K = 0;
      #while (K < 3)
        #local P = P0 + (P1 - P0) * K / 3;
        #local Ln = 0.75 - 0.045 * J;
        object { LeafMesh texture { LeafTxs[int(rand(S) * 3.99)] } scale <1, 1, 0.25> rotate z * (-25 - J * 3) rotate y * (A + 65) scale Ln translate P }
        object { LeafMesh texture { LeafTxs[int(rand(S) * 3.99)] } scale <1, 1, 0.25> rotate z * (-25 - J * 3) rotate y * (A - 65) scale Ln translate P }
        #local K = K + 1;
      #end
      #local J = J + 1;
    #end
    #local I = I + 1;
  #end
  // Coconuts under the crown.
  #local I = 0;
  #while (I < 5)
    sphere { vrotate(<0.22, 9.45 - 0.05 * I, 0>, y * I * 72) + <0.3 * sin(24 * 0.13), 0, 0>, 0.12 Plain(<0.35, 0.4, 0.12>, 0.2) }
    #local I = I + 1;
  #end
  translate <-6.5, 0, BZ + 1.8>
}
Tree(<6.5, 0, BZ + 2.5>, 7.5, 2.6, 41)
box { <9.5, 0, 4>, <18, 9, 14> Plain(<0.8, 0.72, 0.62>, 0) }
box { <-20, 0, 22>, <20, 12, 23> Plain(<0.7, 0.72, 0.7>, 0) }
