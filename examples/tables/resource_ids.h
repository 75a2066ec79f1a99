// The resources and controls of the tables example.
#pragma once

#define IDD_MAIN 100

#define IDB_SQUARE 201
#define IDB_ROUND 202
#define IDB_RING 203
#define IDB_TEE 204

#define IDC_FORM 301
#define IDC_LAYERS 302
#define IDC_SECTIONS 303
#define IDC_PILES 304
#define IDC_LOADS 305
#define IDC_SUMMARY 306
