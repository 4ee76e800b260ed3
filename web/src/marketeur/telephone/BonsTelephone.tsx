// The delivery notes on the phone, in three lists chosen at the top and kept in the address: the orders to
// serve, the notes in progress (the home's), and the finished notes by month, a page of notes at a time. The
// worker answers each list's lines.
import type { ReactNode } from 'react';
import { Pastille } from '../../design';
import { Carte, Ligne, TitreCache } from '../../design/telephone';
import { useLectureSuivie } from '../../donnees/lectures';
import { ChoixDeListe } from '../../socle/coques';
import { aujourdhui } from '../../socle/horloge';
import { Pages, useChoixDansLAdresse, usePageDemandee } from '../../socle/listes';
import { M } from '../adresses';
import { BONS_DE_LIVRAISON, BONS_DE_LIVRAISON_EN_MINUSCULES } from '../bons/textes';
import { lectureDesBonsTerminesAuTelephone, lectureDesCommandesATraiterAuTelephone } from '../lectures/bons';
import { useAbonne } from '../lectures/reglages';
import { lectureDesBonsEnCours } from './lectures';
import { LigneDeBon, LignesDesBonsEnCours } from './LigneDeBon';
import * as T from './textesDesBons';
import './bonsTelephone.css';

type Onglet = (typeof T.CHOIX_DES_LISTES)[number]['valeur'];
const ONGLETS = T.CHOIX_DES_LISTES.map((c) => c.valeur);

export function BonsTelephone() {
  const [onglet, poserOnglet] = useChoixDansLAdresse<Onglet>('onglet', ONGLETS, 'en_cours');
  return (
    <div className="bons-telephone">
      <TitreCache titre={BONS_DE_LIVRAISON} />
      <ChoixDeListe choix={T.CHOIX_DES_LISTES} valeur={onglet} onChoisir={poserOnglet} />
      {onglet === 'a_traiter' ? <CommandesATraiter /> : onglet === 'en_cours' ? <BonsEnCours /> : <RetoursRecus />}
    </div>
  );
}

/** A card of its lines, or its sentence when it has none. */
function CarteOuVide({ titre, nombre, vide, children }: { titre: string; nombre: number; vide: string; children?: ReactNode }) {
  return (
    <Carte titre={titre} nombre={nombre}>
      {nombre === 0 ? <Ligne titre={vide} /> : children}
    </Carte>
  );
}

function CommandesATraiter() {
  const { valeur: liste } = useLectureSuivie(lectureDesCommandesATraiterAuTelephone(useAbonne()));
  if (!liste) return null;
  return (
    <CarteOuVide titre={T.COMMANDES_A_TRAITER} nombre={liste.nombre} vide={T.AUCUNE_COMMANDE}>
      {liste.lignes.map((commande) => (
        <Ligne
          key={commande.id}
          titre={commande.titre}
          sous={commande.sous}
          pastille={
            <Pastille ton="pe" icone="bon-commande">
              {T.A_TRAITER}
            </Pastille>
          }
          vers={M.commande(commande.id)}
        />
      ))}
    </CarteOuVide>
  );
}

function BonsEnCours() {
  const { valeur: liste } = useLectureSuivie(lectureDesBonsEnCours(useAbonne(), aujourdhui()));
  if (!liste) return null;
  return (
    <CarteOuVide titre={T.BONS_EN_COURS} nombre={liste.nombre} vide={T.AUCUN_BON}>
      <LignesDesBonsEnCours lignes={liste.lignes} />
    </CarteOuVide>
  );
}

function RetoursRecus() {
  const { demandee, poser } = usePageDemandee();
  const { valeur: liste } = useLectureSuivie(lectureDesBonsTerminesAuTelephone(useAbonne(), aujourdhui(), demandee));
  if (!liste) return null;
  if (liste.mois.length === 0) {
    return <CarteOuVide titre={T.RETOUR_RECU} nombre={0} vide={T.AUCUN_BON} />;
  }
  return (
    <>
      {liste.mois.map((mois) => (
        <Carte key={mois.titre} titre={mois.titre} nombre={mois.nombre}>
          {mois.lignes.map((ligne) => (
            <LigneDeBon key={ligne.id} ligne={ligne} />
          ))}
        </Carte>
      ))}
      <Pages page={liste.page} pages={liste.pages} poser={poser} total={liste.total} nature={BONS_DE_LIVRAISON_EN_MINUSCULES} />
    </>
  );
}
