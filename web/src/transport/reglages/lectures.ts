// What the haulier's settings read beside the settings row: whether the company has an invoice, which
// freezes the invoice prefix and the VAT key (one row at most, never the invoices table).
import { useRequete } from '../../donnees/lectures';

const UNE_FACTURE = 'SELECT id FROM factures_transport LIMIT 1';

export function useUneFactureExiste(): { existe: boolean; pret: boolean } {
  const { lignes, pret } = useRequete<{ id: string }>(UNE_FACTURE);
  return { existe: lignes.length > 0, pret };
}
