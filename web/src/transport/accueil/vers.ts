// Where the worker's targets of the home, the alert list and the search lead, by the module's addresses.
import type { ResultatDeRecherche, VersDeLAccueil } from '../../domaine/transport';
import { T } from '../adresses';

export function versDeLAccueil(vers: VersDeLAccueil): string {
  switch (vers.ecran) {
    case 'voyage':
      return T.voyage(vers.id);
    case 'voyages':
      return `${T.voyages}?onglet=${vers.onglet}`;
    case 'nouvelle':
      return T.factureNouvelle;
    case 'factures':
      return `${T.factures}?onglet=${vers.onglet}`;
  }
}

/** A record's card. */
export function versLaFiche({ ecran, id }: ResultatDeRecherche['vers']): string {
  switch (ecran) {
    case 'voyage':
      return T.voyage(id);
    case 'camion':
      return T.camion(id);
    case 'chauffeur':
      return T.chauffeur(id);
    case 'marketeur':
      return T.clientFiche(id);
    case 'station':
      return T.station(id);
    case 'facture':
      return T.facture(id);
  }
}
