#pragma once
// The module Muziek: the music routines, all working on the one music host.
class frmMuziek;

namespace Muziek
{
void StartMuziek(frmMuziek& host);
void MuziekAanUit(frmMuziek& host);
void KiesMuziek(frmMuziek& host);
void StartReeks(frmMuziek& host);
} // namespace Muziek
