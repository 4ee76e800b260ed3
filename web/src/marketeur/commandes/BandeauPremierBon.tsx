// While the first note of an order is chosen, the offline banner says that its notes can still be made:
// printed here on the issuing desk, prepared elsewhere.
import { useSessionOuverte } from '../../socle/session';
import { useBandeauSansReseau } from '../../socle/coques';
import { SANS_RESEAU_AILLEURS, SANS_RESEAU_EMETTEUR } from './textesDeLaFiche';

export function BandeauPremierBon() {
  const { emetteur } = useSessionOuverte().appareil;
  useBandeauSansReseau(emetteur ? SANS_RESEAU_EMETTEUR : SANS_RESEAU_AILLEURS);
  return null;
}
