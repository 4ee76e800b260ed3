// The carrier list: four figures, the search and the VAT filter kept in the address, the payment and
// invoice filters kept on the page, the active carriers with their invoices in progress, and the
// deactivated ones apart. The worker computes the figures, the rows and every sentence beside the notes
// and invoices; the page receives what it shows.
import { useMemo, useState } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import { Phrase } from '../../design/Ecriture';
import { Lien } from '../../design/Lien';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import {
  type ChoixDeLaListeDesTransporteurs,
  type FiltreFacturesDesTransporteurs,
  LIBELLE_MODE_DE_PAIEMENT,
  type LigneDesTransporteurs,
  MODES_DE_PAIEMENT,
  type ModeDePaiement,
} from '../../domaine';
import { useLecture, useLectureSuivie } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import {
  ChiffresDeListe,
  EcranVide,
  FichesDesactivees,
  RechercheDeListe,
  useChoixFacultatifDansLAdresse,
  useListe,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { lectureDeLaListeDesTransporteurs, lectureDesChiffresDesTransporteurs } from './lectures';
import * as X from './textes';
import './transporteurs.css';

const CLES = ['avec', 'sans'] as const;
const FILTRES_DES_FACTURES: readonly { valeur: FiltreFacturesDesTransporteurs; libelle: string }[] = [
  { valeur: 'a_controler', libelle: 'À contrôler' },
  { valeur: 'a_payer', libelle: 'À payer' },
  { valeur: 'attend_un_retour', libelle: 'Attend un bon de retour' },
  { valeur: 'aucune', libelle: 'Aucune en cours' },
];

export function ListeTransporteurs() {
  const abonne = useAbonne();
  const [recherche, poserRecherche] = useRechercheDansLAdresse();
  const [cle, poserCle] = useChoixFacultatifDansLAdresse('cle', CLES);
  const [paiement, poserPaiement] = useState<ModeDePaiement | null>(null);
  const [factures, poserFactures] = useState<FiltreFacturesDesTransporteurs | null>(null);
  const choix: ChoixDeLaListeDesTransporteurs = useMemo(() => ({ recherche, cle, paiement, factures }), [recherche, cle, paiement, factures]);
  const chiffres = useLecture(lectureDesChiffresDesTransporteurs(abonne, aujourdhui()));
  const { valeur: liste, pret } = useLectureSuivie(lectureDeLaListeDesTransporteurs(abonne, choix));
  if (!chiffres.valeur || !liste) return null;

  return (
    <div className="liste-marketeur">
      <EnTeteArgent
        fil={X.TRANSPORTEURS}
        titre={X.TRANSPORTEURS}
        phrase={X.LES_SOCIETES_DE_CITERNES}
        actions={
          <>
            <Lien vers={M.facturesTransport} className="btn">
              <Icone nom="facture" />
              {X.FACTURES_DES_TRANSPORTEURS}
            </Lien>
            <SiSaisie zone="transporteurs">
              <Lien vers={M.transporteurNouveau} className="btn p">
                <Icone nom="plus" />
                {X.NOUVEAU_TRANSPORTEUR}
              </Lien>
            </SiSaisie>
          </>
        }
      />
      <ChiffresDeListe
        chiffres={chiffres.valeur.map((c, rang) => ({
          libelle: c.libelle,
          valeur: c.valeur,
          detail: (
            <span>
              <Phrase de={c.detail} />
            </span>
          ),
          alerte: c.alerte,
          vers: rang === 3 ? M.facturesTransport : undefined,
        }))}
      />
      <section className="card" aria-busy={!pret}>
        <div className="barre-de-liste">
          <RechercheDeListe nom={X.NOM_RECHERCHE} indice={X.INDICE_RECHERCHE} />
          <MenuFiltre
            libelle="Clé TVA"
            tous="Avec ou sans la clé TVA"
            recherche={false}
            choix={liste.choixCle}
            valeur={cle}
            onChoisir={(v) => poserCle(v as (typeof CLES)[number] | null)}
          />
          <MenuFiltre
            libelle="Paiement"
            tous="Tous les modes de paiement"
            recherche={false}
            choix={MODES_DE_PAIEMENT.map((mode) => ({ valeur: mode, libelle: LIBELLE_MODE_DE_PAIEMENT[mode] }))}
            valeur={paiement}
            onChoisir={(v) => poserPaiement(v as ModeDePaiement | null)}
          />
          <MenuFiltre
            libelle="Factures"
            tous="Toutes les factures"
            recherche={false}
            choix={FILTRES_DES_FACTURES}
            valeur={factures}
            onChoisir={(v) => poserFactures(v as FiltreFacturesDesTransporteurs | null)}
          />
        </div>
        {liste.vide ? (
          <EcranVide phrase={liste.vide.phrase}>
            {liste.vide.effacer && (
              <button type="button" className="btn" onClick={() => poserRecherche('')}>
                {X.EFFACER_LA_RECHERCHE}
              </button>
            )}
          </EcranVide>
        ) : (
          <div className="table-de-liste">
            <TableDesTransporteurs lignes={liste.lignes} />
          </div>
        )}
        <div className="pied-de-liste">
          <span>{liste.pied.gauche}</span>
          <span>{liste.pied.droite}</span>
        </div>
      </section>
      <FichesDesactivees
        titre={X.TRANSPORTEURS_DESACTIVES}
        fiches={liste.desactives.map((d) => ({ id: d.id, nom: d.nom, vers: M.transporteur(d.id) }))}
      />
    </div>
  );
}

function TableDesTransporteurs({ lignes }: { lignes: readonly LigneDesTransporteurs[] }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(M.transporteurs);
  return (
    <table aria-label="Liste des transporteurs" className="table-des-transporteurs">
      <thead>
        <tr>
          <th>Transporteur</th>
          <th>Clé TVA</th>
          <th>Paiement</th>
          <th className="r">Camions</th>
          <th className="r">Chauffeurs</th>
          <th>{X.FACTURES_EN_COURS}</th>
        </tr>
      </thead>
      <tbody>
        {lignes.map((ligne) => {
          const vers = M.transporteur(ligne.id);
          return (
            <tr key={ligne.id} {...proprietesDeLigne(ligne.id, vers)}>
              <td>
                <Lien {...proprietesDeLien(ligne.id, vers)}>
                  {ligne.nom}
                </Lien>
                <div className="sous">{ligne.sous}</div>
              </td>
              <td>
                {ligne.cleTva ? (
                  <Pastille ton="ok" icone="coche">
                    Oui
                  </Pastille>
                ) : (
                  <Pastille ton="at" icone="croix">
                    Non
                  </Pastille>
                )}
              </td>
              <td>{ligne.paiement}</td>
              <td className="r">{ligne.camions}</td>
              <td className="r">{ligne.chauffeurs}</td>
              <td>
                {ligne.factures.length === 0
                  ? '—'
                  : ligne.factures.map((f) => (
                      <div key={f.id} className="facture-en-cours">
                        <Lien vers={M.factureTransport(f.id)}>
                          <Mono>{f.numero}</Mono>
                        </Lien>{' '}
                        {f.suite}
                        {f.sous && <div className="sous">{f.sous}</div>}
                      </div>
                    ))}
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
