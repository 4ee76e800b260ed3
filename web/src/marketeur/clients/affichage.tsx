// Small display helpers of the client screens: the short name tiles show, a word's first letter in
// lower case, an amount without unit, who to name for a client, and a sentence of pieces.
import { Phrase } from '../../design';
import {
  enMinuscule,
  formaterEntier,
  type LigneClients,
  type LigneStationsClient,
  type Phrase as Morceaux,
  proprietaireDeLaFiche,
} from '../../domaine';

export { enMinuscule, nomCourt } from '../../domaine';

/** "1 200 000": thousands spaces, no unit. */
export const montantSansUnite = (montant: number): string => formaterEntier(montant);

export interface NomEtMention {
  nom: string;
  /** The line under the name, or null. */
  sous: string | null;
}

/**
 * For a client whose owner is set, the owner's company and, under it, the person and "{label} : {manager}"
 * joined by " · "; otherwise the manager with the label under it, or an empty name. `libelle`: the
 * manager's label ("Gérante").
 */
export function proprietaireOuGerant(
  client: Pick<LigneClients, 'proprietaire'>,
  station: Pick<LigneStationsClient, 'gerant'> | null,
  libelle: string,
): NomEtMention {
  const gerant = station?.gerant?.trim() || null;
  const mot = enMinuscule(libelle);
  const proprietaire = proprietaireDeLaFiche([client.proprietaire])[0];
  if (proprietaire) {
    const mentions = [proprietaire.personne, gerant && `${mot} : ${gerant}`].filter(Boolean);
    return { nom: proprietaire.societe, sous: mentions.length > 0 ? mentions.join(' · ') : null };
  }
  return gerant ? { nom: gerant, sous: mot } : { nom: '', sous: null };
}

/** A sentence of plain text, document numbers, plain figures and bold figures. */
export function Encart({ morceaux }: { morceaux: Morceaux }) {
  return (
    <p>
      <Phrase de={morceaux} />
    </p>
  );
}
