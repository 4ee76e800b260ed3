// The station's discounts on the network price, per product, each with the day's price it gives and a
// warning when that price falls under the depot exit price.
import type { ReactNode } from 'react';
import { aideDeLaRemise, type PrixDuReseau } from '../../domaine';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { changement, type ProprietesDesChamps } from './ChampsDeLaStation';

const REMISE_ESSENCE = "Remise sur l'essence";
const REMISE_GASOIL = 'Remise sur le gasoil';

export interface ProprietesChampsDuPrix extends ProprietesDesChamps {
  /** The day's network price per product, centimes. */
  reseau: PrixDuReseau;
  /** The day's depot exit price per product, centimes. */
  sortie: PrixDuReseau;
}

/** "Prix du jour : … · réseau − …", then the warning in the alert colour; nothing without a readable discount below the network price. */
function aideDuPrix(remise: string, reseau: number | null, sortie: number | null): ReactNode {
  const aide = aideDeLaRemise(remise, reseau, sortie);
  if (!aide) return undefined;
  return (
    <span>
      {aide.prix}
      {aide.sousLaSortie && <span className="alerte">{aide.sousLaSortie}</span>}
    </span>
  );
}

export function ChampsDuPrix({ reseau, sortie, ...champs }: ProprietesChampsDuPrix) {
  const { ids, valeur, erreurs } = champs;
  const changer = changement(champs);
  const produits = [
    { produit: 'essence', libelle: REMISE_ESSENCE, champ: 'remiseEssence', colonne: 'remise_essence' },
    { produit: 'gasoil', libelle: REMISE_GASOIL, champ: 'remiseGasoil', colonne: 'remise_gasoil' },
  ] as const;
  return (
    <>
      {produits.map(({ produit, libelle, champ, colonne }) => (
        <ChampTexte
          key={produit}
          id={`${ids}-${colonne}`}
          libelle={libelle}
          classe="num"
          inputMode="decimal"
          placeholder="0"
          valeur={valeur[champ]}
          surSaisie={changer(champ)}
          erreur={erreurs[colonne]}
          aide={aideDuPrix(valeur[champ], reseau[produit], sortie[produit])}
        />
      ))}
    </>
  );
}
