// The release: one number in one place. The eight-digit stamp is what the update check compares
// and what the version text published beside the setup program holds; everything else (the text
// for people, the four numbers of the version resources, the installers' versions) is derived
// from it here or, for the build scripts, read from this file by tools/version.sh.
#pragma once

#define QB_RELEASE_YEAR 2013
#define QB_RELEASE_MONTH 8
#define QB_RELEASE_DAY 31
#define QB_RELEASE_STAMP "20130831"
#define QB_RELEASE_TEXT "31 August 2013"
// Version resources: year, month, day, 0.
#define QB_VERSION_NUMBERS 2013, 8, 31, 0
